# Races on the real binary and in the level checker: every race is driven to the line by the
# autopilot with every computer car crossing it too.
add_test(NAME levelcheck_races COMMAND quillhaven-levelcheck 40 41 42 43 44 45 46 47 48 49)
set_tests_properties(levelcheck_races PROPERTIES TIMEOUT 900)
# The races are a contest for a clean run at the route's speeds (the winner of races 40-44 wins by
# less than 2 s, the computer cars win at least 3 of races 45-49, the field finishes within 15 s).
add_test(NAME levelcheck_race_contest COMMAND quillhaven-levelcheck 40-49 --contest)
set_tests_properties(levelcheck_race_contest PROPERTIES TIMEOUT 900 PASS_REGULAR_EXPRESSION "contest: yes")
# A bad pace is refused with one message.
add_test(NAME levelcheck_bad_pace COMMAND quillhaven-levelcheck 40 --pace fast)
set_tests_properties(levelcheck_bad_pace PROPERTIES
  PASS_REGULAR_EXPRESSION "--pace fast: expected a factor of the route's speeds from 0.3 to 2")
# A race row names the place, the race time and every computer car's time.
add_test(NAME levelcheck_race_row COMMAND quillhaven-levelcheck 40)
set_tests_properties(levelcheck_race_row PROPERTIES TIMEOUT 300
  PASS_REGULAR_EXPRESSION "40 +yes +[1-3] +[0-9]+\\.[0-9]+ +[0-9]+ +AICar0=[0-9]+\\.[0-9]+ AICar1=[0-9]+\\.[0-9]+")
# A race index outside 40-49 is refused with one message.
add_test(NAME race.level-outside-races
  COMMAND $<TARGET_FILE:quillhaven> --headless --scene GamePlay_Multiplayer --level 12)
set_tests_properties(race.level-outside-races PROPERTIES
  PASS_REGULAR_EXPRESSION "--level 12: expected a race level index from 40 to 49")
# Window screenshots of a short race under a virtual display: mid-race with the ranking board and
# the floating labels, and the result board; a small program checks both.
if(QH_VIRTUAL_DISPLAY)
  set(QH_RACE_SHOTS ${CMAKE_BINARY_DIR}/testdata/race-shots)
  add_test(NAME race.window-screenshots
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}
            ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene GamePlay_Multiplayer
            --level 40 --autopilot --data-dir ${QH_RACE_SHOTS} --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/race_window.txt)
  set_tests_properties(race.window-screenshots PROPERTIES FIXTURES_SETUP race_pngs TIMEOUT 600 LABELS window
    PASS_REGULAR_EXPRESSION "passed"
    ENVIRONMENT "QH_CONTENT_DIR=${CMAKE_SOURCE_DIR}/tests/fixtures/races")
  add_executable(race_screenshot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/RaceScreenshotCheck.cpp)
  target_link_libraries(race_screenshot_check PRIVATE game qh_stb)
  add_test(NAME race.window-screenshots-check
    COMMAND race_screenshot_check ${CMAKE_BINARY_DIR}/race_mid.png ${CMAKE_BINARY_DIR}/race_board.png)
  set_tests_properties(race.window-screenshots-check PROPERTIES FIXTURES_REQUIRED race_pngs LABELS window
    ENVIRONMENT "QH_CONTENT_DIR=${CMAKE_SOURCE_DIR}/tests/fixtures/races")
endif()
# A race from the command line on autopilot, to the result board, by script.
add_test(NAME race.autopilot-script
  COMMAND $<TARGET_FILE:quillhaven> --headless --scene GamePlay_Multiplayer --level 43 --autopilot
          --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/race_autopilot.txt)
set_tests_properties(race.autopilot-script PROPERTIES TIMEOUT 300 PASS_REGULAR_EXPRESSION "passed")
