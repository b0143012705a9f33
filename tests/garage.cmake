# The customizing garage on the real binary, in a window: each roster car, a styled car and that
# car in level 0 (tests/scripts/garage_screenshots.txt), checked for the cars and the chosen colours.
add_executable(garage_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/GarageShotCheck.cpp)
target_link_libraries(garage_shot_check PRIVATE game qh_stb)
if(QH_VIRTUAL_DISPLAY)
  set(QH_GARAGE_SHOTS ${CMAKE_BINARY_DIR}/garage-shots)
  file(MAKE_DIRECTORY ${QH_GARAGE_SHOTS})
  add_test(NAME garage.window-shots
    COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
            ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene garage
            --width 1280 --height 720 --data-dir ${CMAKE_BINARY_DIR}/testdata/garage-shots
            --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/garage_screenshots.txt
    WORKING_DIRECTORY ${QH_GARAGE_SHOTS})
  set_tests_properties(garage.window-shots PROPERTIES FIXTURES_SETUP garage_shots TIMEOUT 600
    PASS_REGULAR_EXPRESSION "passed")
  add_test(NAME garage.window-check COMMAND garage_shot_check ${QH_GARAGE_SHOTS})
  set_tests_properties(garage.window-check PROPERTIES FIXTURES_REQUIRED garage_shots)
  set_tests_properties(garage.window-shots garage.window-check PROPERTIES LABELS window)
endif()
