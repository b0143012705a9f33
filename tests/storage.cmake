# The store through the real binary: values survive a restart, a damaged store is replaced by a
# fresh one (the old file kept) with one line on stderr and the game goes on.
set(QH_STORE_DATA ${CMAKE_BINARY_DIR}/testdata/store)
set(QH_STORE_RUN "${QH_BIN}%%--headless%%--scene%%Demo%%--data-dir%%${QH_STORE_DATA}/restart%%--script")

qh_run_expect(storage.restart.write "-DCMD=${QH_STORE_RUN}%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/store_write.txt"
  -DCODE=0 -DCLEAN=${QH_STORE_DATA}/restart)
qh_run_expect(storage.restart.read "-DCMD=${QH_STORE_RUN}%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/store_read.txt"
  -DCODE=0)
set_tests_properties(storage.restart.write PROPERTIES FIXTURES_SETUP qh_store_restart)
set_tests_properties(storage.restart.read PROPERTIES FIXTURES_REQUIRED qh_store_restart)

set(QH_DAMAGED ${QH_STORE_DATA}/damaged)
qh_run_expect(storage.damaged-store-starts-fresh
  "-DCMD=${QH_BIN}%%--headless%%--scene%%Demo%%--data-dir%%${QH_DAMAGED}%%--script%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/store_after_damage.txt"
  -DCODE=0 -DCLEAN=${QH_DAMAGED} -DGARBAGE=${QH_DAMAGED}/prefs.sqlite3
  "-DSTDERR=Prefs: the store .*prefs.sqlite3 was unusable \\(file is not a database.*\\); started a fresh store, the old file is kept as .*prefs.sqlite3.bad-[0-9]+-[0-9]+"
  -DSTDERR_LINES=1)

# The persistent save-file utility answers the keyboard in any scene.
set(QH_SAVE_DATA ${QH_STORE_DATA}/savefile)
qh_run_expect(storage.save-file-keys
  "-DCMD=${QH_BIN}%%--headless%%--scene%%Demo%%--data-dir%%${QH_SAVE_DATA}%%--script%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/save_file_keys.txt"
  -DCODE=0 -DCLEAN=${QH_SAVE_DATA} "-DSTDERR=10\n[^\n]*27\n" -DFILE=${QH_SAVE_DATA}/SaveData/${QH_PACKAGE_ID}MySave.txt)
