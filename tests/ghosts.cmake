# Kept runs on the real binary: level 0 driven by the autopilot keeps its run, which --replay
# then reads back; a file that is not a kept run, or none, is refused with exit code 2.
set(QH_GHOST_DATA ${CMAKE_BINARY_DIR}/testdata/ghosts)
qh_run_expect(ghosts.level0-run
  "-DCMD=${QH_BIN}%%--headless%%--scene%%GamePlay%%--level%%0%%--autopilot%%--duration%%60%%--data-dir%%${QH_GHOST_DATA}"
  -DCODE=0 -DCLEAN=${QH_GHOST_DATA} -DFILE=${QH_GHOST_DATA}/ghosts/level_0.ghost)
set_tests_properties(ghosts.level0-run PROPERTIES FIXTURES_SETUP ghost_level0 TIMEOUT 200)
qh_run_expect(ghosts.level0-replay
  "-DCMD=${QH_BIN}%%--headless%%--replay%%${QH_GHOST_DATA}/ghosts/level_0.ghost"
  -DCODE=0 "-DSTDOUT=^Level : 1, finish [0-9]+\\.[0-9][0-9] s \\(3 checkpoints\\)\n$")
set_tests_properties(ghosts.level0-replay PROPERTIES FIXTURES_REQUIRED ghost_level0)
foreach(bad "docs/ghosts.md|wrong magic" "tests/fixtures/ghosts/missing.ghost|cannot be read")
  string(REPLACE "|" ";" parts "${bad}")
  list(GET parts 0 file)
  list(GET parts 1 reason)
  get_filename_component(name ${file} NAME_WE)
  qh_run_expect(ghosts.replay-refuses-${name}
    "-DCMD=${QH_BIN}%%--headless%%--replay%%${CMAKE_SOURCE_DIR}/${file}"
    -DCODE=2 "-DSTDERR=--replay .*${name}.* cannot be replayed: .*${reason}" -DSTDERR_LINES=1)
endforeach()
