# Free drive on the real binary: the autopilot from the spawn point onto the endless road with
# the chosen car, --level refused in free drive, and screenshots of the stunt park (a window) and
# of the endless road (hidden, on the virtual clock, small so llvmpipe keeps up).
set(QH_FREEDRIVE_DATA ${CMAKE_BINARY_DIR}/testdata/freedrive)
add_test(NAME freedrive.fresh-data COMMAND ${CMAKE_COMMAND} -E rm -rf ${QH_FREEDRIVE_DATA})
set_tests_properties(freedrive.fresh-data PROPERTIES FIXTURES_SETUP freedrive_data)
add_test(NAME freedrive.autopilot-script
  COMMAND $<TARGET_FILE:quillhaven> --headless --scene GamePlay_FreeDrive --car 2 --autopilot
          --data-dir ${QH_FREEDRIVE_DATA}/autopilot --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/freedrive_autopilot.txt)
set_tests_properties(freedrive.autopilot-script PROPERTIES FIXTURES_REQUIRED freedrive_data TIMEOUT 120
  PASS_REGULAR_EXPRESSION "passed")
add_test(NAME freedrive.level-refused
  COMMAND $<TARGET_FILE:quillhaven> --headless --scene GamePlay_FreeDrive --level 3 --data-dir ${QH_FREEDRIVE_DATA}/level)
set_tests_properties(freedrive.level-refused PROPERTIES FIXTURES_REQUIRED freedrive_data
  PASS_REGULAR_EXPRESSION "--level starts a stunt level: free drive has none")
if(QH_VIRTUAL_DISPLAY)
  add_executable(freedrive_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/FreeDriveShotCheck.cpp)
  target_link_libraries(freedrive_shot_check PRIVATE engine qh_stb)
  add_test(NAME freedrive.window-park-screenshot
    COMMAND ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene GamePlay_FreeDrive
            --data-dir ${QH_FREEDRIVE_DATA}/park --screenshot ${CMAKE_BINARY_DIR}/freedrive_park.png --after 2)
  add_test(NAME freedrive.road-screenshot
    COMMAND ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --headless --width 640 --height 360
            --scene GamePlay_FreeDrive --autopilot --data-dir ${QH_FREEDRIVE_DATA}/road
            --screenshot ${CMAKE_BINARY_DIR}/freedrive_road.png --after 40)
  set_tests_properties(freedrive.window-park-screenshot freedrive.road-screenshot PROPERTIES
    FIXTURES_REQUIRED freedrive_data TIMEOUT 600)
  set_tests_properties(freedrive.window-park-screenshot PROPERTIES FIXTURES_SETUP freedrive_park_png)
  set_tests_properties(freedrive.road-screenshot PROPERTIES FIXTURES_SETUP freedrive_road_png)
  add_test(NAME freedrive.park-check COMMAND freedrive_shot_check ${CMAKE_BINARY_DIR}/freedrive_park.png 1280 720 park)
  set_tests_properties(freedrive.park-check PROPERTIES FIXTURES_REQUIRED freedrive_park_png)
  add_test(NAME freedrive.road-check COMMAND freedrive_shot_check ${CMAKE_BINARY_DIR}/freedrive_road.png 640 360 road)
  set_tests_properties(freedrive.road-check PROPERTIES FIXTURES_REQUIRED freedrive_road_png)
  set_tests_properties(freedrive.window-park-screenshot freedrive.road-screenshot freedrive.park-check
    freedrive.road-check PROPERTIES LABELS window)
endif()
