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

# The persistent save-file utility, a developer tool, answers the keyboard in any scene of the
# editor platform, and not at all in play (where S brakes and types the profile name).
set(QH_SAVE_DATA ${QH_STORE_DATA}/savefile)
qh_run_expect(storage.save-file-keys
  "-DCMD=${QH_BIN}%%--headless%%--platform%%editor%%--scene%%Demo%%--data-dir%%${QH_SAVE_DATA}%%--script%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/save_file_keys.txt"
  -DCODE=0 -DCLEAN=${QH_SAVE_DATA} "-DSTDERR=10\n[^\n]*27\n" -DFILE=${QH_SAVE_DATA}/SaveData/${QH_PACKAGE_ID}MySave.txt)
set(QH_SAVE_PLAY ${QH_STORE_DATA}/savefile-play)
qh_run_expect(storage.save-file-keys-idle-in-play
  "-DCMD=${QH_BIN}%%--headless%%--scene%%Demo%%--data-dir%%${QH_SAVE_PLAY}%%--script%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/save_file_keys.txt"
  -DCODE=0 -DCLEAN=${QH_SAVE_PLAY} -DNO_FILE=${QH_SAVE_PLAY}/SaveData)

# Under a file-size limit every write past it fails (SIGXFSZ is ignored, so the game is not
# killed): the store cannot be made, and the game plays on its first-run values in memory with
# one notice that progress will not be saved.
set(QH_SIZE_LIMIT ${QH_STORE_DATA}/size-limit)
qh_run_expect(storage.size-limit-plays-on-first-run-values
  "-DCMD=/bin/sh%%-c%%ulimit -f 2 && exec ${QH_BIN} --headless --scene MainMenu --data-dir ${QH_SIZE_LIMIT} --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/store_size_limit.txt"
  -DCODE=0 -DCLEAN=${QH_SIZE_LIMIT} "-DSTDERR=toast: Progress will not be saved: the save folder cannot be written")

# --level and --car act on the run only: the next run finds no level opened and no car chosen.
set(QH_LAUNCH_DATA ${QH_STORE_DATA}/launch)
qh_run_expect(storage.launch-options.run
  "-DCMD=${QH_BIN}%%--headless%%--level%%3%%--car%%4%%--data-dir%%${QH_LAUNCH_DATA}%%--script%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/launch_options_run.txt"
  -DCODE=0 -DCLEAN=${QH_LAUNCH_DATA})
qh_run_expect(storage.launch-options.after
  "-DCMD=${QH_BIN}%%--headless%%--scene%%Demo%%--data-dir%%${QH_LAUNCH_DATA}%%--script%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/launch_options_after.txt"
  -DCODE=0)
set_tests_properties(storage.launch-options.run PROPERTIES FIXTURES_SETUP qh_launch_options)
set_tests_properties(storage.launch-options.after PROPERTIES FIXTURES_REQUIRED qh_launch_options)
