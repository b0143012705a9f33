# The menus on the real binary: the whole loop from an empty data folder to a level on autopilot
# and back to the level list, and window screenshots of the main menu, the level selection and
# the garage at 1280x720 and 1920x1080, checked for their panels' content.
set(QH_MENU_DATA ${CMAKE_BINARY_DIR}/testdata/menus)
add_test(NAME menus.fresh-data COMMAND ${CMAKE_COMMAND} -E rm -rf ${QH_MENU_DATA})
set_tests_properties(menus.fresh-data PROPERTIES FIXTURES_SETUP menu_data)
add_test(NAME menus.loop-script
  COMMAND $<TARGET_FILE:quillhaven> --headless --autopilot --data-dir ${QH_MENU_DATA}/loop
          --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/menu_to_level_and_back.txt)
set_tests_properties(menus.loop-script PROPERTIES FIXTURES_REQUIRED menu_data TIMEOUT 300
  PASS_REGULAR_EXPRESSION "passed")
add_executable(menu_screenshot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/MenuScreenshotCheck.cpp)
target_link_libraries(menu_screenshot_check PRIVATE game qh_stb)
if(QH_VIRTUAL_DISPLAY)
  foreach(size 1280x720 1920x1080)
    string(REPLACE "x" ";" wh ${size})
    list(GET wh 0 w)
    list(GET wh 1 h)
    set(shots ${CMAKE_BINARY_DIR}/menu-shots-${size})
    add_test(NAME menus.window-shots-${size}
      COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
              ${QH_VIRTUAL_DISPLAY} --size ${size} $<TARGET_FILE:quillhaven> --scene MainMenu
              --width ${w} --height ${h} --data-dir ${QH_MENU_DATA}/shots-${size}
              --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/menu_screenshots.txt
      WORKING_DIRECTORY ${shots})
    set_tests_properties(menus.window-shots-${size} PROPERTIES FIXTURES_REQUIRED menu_data
      FIXTURES_SETUP menu_shots_${size} TIMEOUT 600 PASS_REGULAR_EXPRESSION "passed" LABELS window)
    file(MAKE_DIRECTORY ${shots})
    add_test(NAME menus.window-check-${size} COMMAND menu_screenshot_check ${shots} ${w} ${h})
    set_tests_properties(menus.window-check-${size} PROPERTIES FIXTURES_REQUIRED menu_shots_${size} LABELS window)
  endforeach()
endif()
# Sound switched off in the settings silences the level entered through the menus.
add_test(NAME menus.sound-off-script
  COMMAND $<TARGET_FILE:quillhaven> --headless --scene MainMenu --data-dir ${QH_MENU_DATA}/sound-off
          --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/menu_sound_off_level.txt)
set_tests_properties(menus.sound-off-script PROPERTIES FIXTURES_REQUIRED menu_data TIMEOUT 120
  PASS_REGULAR_EXPRESSION "passed")
