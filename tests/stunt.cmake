# Stunt levels on the real binary: level 0 on autopilot from a fresh data folder, a level index
# without a level file, and a window screenshot of level 0 with its HUD.
set(QH_STUNT_DATA ${CMAKE_BINARY_DIR}/testdata/stunt)
add_test(NAME stunt.fresh-data COMMAND ${CMAKE_COMMAND} -E rm -rf ${QH_STUNT_DATA})
set_tests_properties(stunt.fresh-data PROPERTIES FIXTURES_SETUP stunt_data)
add_test(NAME stunt.level0-autopilot-script
  COMMAND $<TARGET_FILE:quillhaven> --headless --scene GamePlay --level 0 --autopilot
          --data-dir ${QH_STUNT_DATA}/autopilot --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/level0_autopilot.txt)
set_tests_properties(stunt.level0-autopilot-script PROPERTIES FIXTURES_REQUIRED stunt_data TIMEOUT 300
  PASS_REGULAR_EXPRESSION "passed")
add_test(NAME stunt.missing-level-file
  COMMAND $<TARGET_FILE:quillhaven> --headless --scene GamePlay --level 12 --data-dir ${QH_STUNT_DATA}/missing)
set_tests_properties(stunt.missing-level-file PROPERTIES FIXTURES_REQUIRED stunt_data
  PASS_REGULAR_EXPRESSION "--level 12: no level file .*level_12.json" WILL_FAIL FALSE
  ENVIRONMENT "QH_CONTENT_DIR=${CMAKE_SOURCE_DIR}/tests/fixtures/content")
if(QH_VIRTUAL_DISPLAY)
  add_test(NAME stunt.window-level0-screenshot
    COMMAND ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene GamePlay --level 0
            --skip-intro --data-dir ${QH_STUNT_DATA}/window --screenshot ${CMAKE_BINARY_DIR}/stunt_level0.png --after 3)
  set_tests_properties(stunt.window-level0-screenshot PROPERTIES FIXTURES_REQUIRED stunt_data
    FIXTURES_SETUP stunt_level0_png TIMEOUT 600)
  add_executable(stunt_screenshot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/StuntScreenshotCheck.cpp)
  target_link_libraries(stunt_screenshot_check PRIVATE game qh_stb)
  add_test(NAME stunt.window-level0-check COMMAND stunt_screenshot_check ${CMAKE_BINARY_DIR}/stunt_level0.png 1280 720)
  set_tests_properties(stunt.window-level0-check PROPERTIES FIXTURES_REQUIRED stunt_level0_png)
  set_tests_properties(stunt.window-level0-screenshot stunt.window-level0-check PROPERTIES LABELS window)
endif()
