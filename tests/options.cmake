# The game binary's command line: --help, --version, bad options and the data folder.
set(QH_OPT_DATA ${CMAKE_BINARY_DIR}/testdata/options)

qh_run_expect(options.help "-DCMD=${QH_BIN}%%--help" -DCODE=0
  "-DSTDOUT=^usage: quillhaven%%--help%%--version%%--headless%%--fullscreen%%--width N%%--height N%%--scene NAME%%--script FILE%%--screenshot PATH%%--after SECONDS%%--duration SECONDS%%--data-dir DIR%%--platform phone\\|editor%%--ads fill\\|none\\|fail%%--device-memory-mb N%%--offline%%--online%%--level N%%--car K%%--autopilot")
# The version and the commit the binary was built from (a short hash, -dirty with uncommitted changes).
qh_run_expect(options.version "-DCMD=${QH_BIN}%%--version" -DCODE=0
  "-DSTDOUT=^quillhaven ${PROJECT_VERSION} \\(commit [0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]+(-dirty)?\\)\n$")

# Each bad command line: one line on stderr naming what is wrong, exit code 2.
# qh_bad_option(NAME "EXPECTED STDERR REGEX" ARG...)
function(qh_bad_option name expected)
  string(REPLACE ";" "%%" args "${ARGN}")
  qh_run_expect(options.bad.${name} "-DCMD=${QH_BIN}%%${args}" -DCODE=2
    "-DSTDERR=^quillhaven: ${expected}" -DSTDERR_LINES=1)
endfunction()
qh_bad_option(unknown "unknown option \"--fly\"" --fly)
qh_bad_option(stray-argument "unexpected argument \"level3\"" level3)
qh_bad_option(missing-value "--scene needs a value" --scene)
qh_bad_option(not-a-number "--level needs a whole number" --level three)
qh_bad_option(level-out-of-range "--level needs a whole number from 0 to 49" --level 50)
qh_bad_option(trailing-junk "--device-memory-mb needs a whole number" --device-memory-mb 512MB)
qh_bad_option(negative-seconds "--duration needs a number of seconds" --duration -1)
qh_bad_option(bad-platform "--platform needs one of phone\\|editor" --platform tablet)
qh_bad_option(bad-ads "--ads needs one of fill\\|none\\|fail" --ads=sometimes)
qh_bad_option(flag-with-value "--offline takes no value" --offline=yes)
qh_bad_option(data-dir-is-a-file "--data-dir: .*is not a folder" --data-dir ${CMAKE_SOURCE_DIR}/CMakeLists.txt)

qh_run_expect(options.data-dir-holds-the-store
  "-DCMD=${QH_BIN}%%--headless%%--duration=0.2%%--offline%%--platform%%editor%%--device-memory-mb%%700%%--data-dir%%${QH_OPT_DATA}/nested"
  -DCODE=0 -DFILE=${QH_OPT_DATA}/nested/prefs.sqlite3 -DCLEAN=${QH_OPT_DATA})
# --help says which levels and cars exist, and offers --fps.
qh_run_expect(options.help-ranges "-DCMD=${QH_BIN}%%--help" -DCODE=0
  "-DSTDOUT=--fps N%%Levels that exist \\(--level\\): 0-[0-9]+%%cars \\(--car\\): 0-6")
# A content folder that is missing or holds no levels: one line naming it, exit code 2.
qh_run_expect(options.content-missing
  "-DCMD=${CMAKE_COMMAND}%%-E%%env%%QH_CONTENT_DIR=${CMAKE_BINARY_DIR}/testdata/no-such-content%%${QH_BIN}%%--headless%%--duration%%0.1"
  -DCODE=2 "-DSTDERR=^quillhaven: content folder ${CMAKE_BINARY_DIR}/testdata/no-such-content is missing" -DSTDERR_LINES=1)
qh_run_expect(options.content-without-levels
  "-DCMD=${CMAKE_COMMAND}%%-E%%env%%QH_CONTENT_DIR=${CMAKE_SOURCE_DIR}/docs%%${QH_BIN}%%--headless%%--duration%%0.1"
  -DCODE=2 "-DSTDERR=^quillhaven: content folder ${CMAKE_SOURCE_DIR}/docs is damaged" -DSTDERR_LINES=1)
