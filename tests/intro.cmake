# The first intro of level 0 in a window at three moments (its free flight at the far end of the
# course, the flight near the start, the intro camera just before the hand-over), checked to
# differ from each other and from the chase view of the level without its intro.
if(QH_VIRTUAL_DISPLAY)
  set(QH_INTRO_DATA ${CMAKE_BINARY_DIR}/testdata/intro)
  # One run of the intro; its script takes the three pictures in the build folder.
  add_test(NAME intro.window-level0-screenshots
    COMMAND ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene GamePlay --level 0
            --intro 0 --data-dir ${QH_INTRO_DATA} --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/intro_level0_shots.txt
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(intro.window-level0-screenshots PROPERTIES
    FIXTURES_SETUP intro_level0_png TIMEOUT 600 PASS_REGULAR_EXPRESSION "passed")
  set(QH_INTRO_SHOTS ${CMAKE_BINARY_DIR}/intro_level0_start.png ${CMAKE_BINARY_DIR}/intro_level0_middle.png
      ${CMAKE_BINARY_DIR}/intro_level0_end.png)
  add_executable(intro_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/IntroShotCheck.cpp)
  target_link_libraries(intro_shot_check PRIVATE game qh_stb)
  add_test(NAME intro.window-level0-check COMMAND intro_shot_check ${QH_INTRO_SHOTS} ${CMAKE_BINARY_DIR}/stunt_level0.png)
  set_tests_properties(intro.window-level0-check PROPERTIES FIXTURES_REQUIRED "intro_level0_png;stunt_level0_png")
  set_tests_properties(intro.window-level0-screenshots intro.window-level0-check PROPERTIES LABELS window)
endif()
