# Level 0 in a window for the look of play: the HUD below the banner, the nitro rush and the
# camera just after a respawn and the sea at the horizon twice (tests/scripts/feel_shots.txt), then a
# check of the pictures.
if(QH_VIRTUAL_DISPLAY)
  add_test(NAME feel.window-shots
    COMMAND ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene GamePlay --level 0
            --skip-intro --data-dir ${CMAKE_BINARY_DIR}/testdata/feel --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/feel_shots.txt)
  set_tests_properties(feel.window-shots PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PASS_REGULAR_EXPRESSION "passed" FIXTURES_SETUP feel_pngs TIMEOUT 180 RESOURCE_LOCK xvfb)
  add_executable(feel_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/FeelShotCheck.cpp)
  target_link_libraries(feel_shot_check PRIVATE engine qh_stb)
  add_test(NAME feel.window-shots-check COMMAND feel_shot_check ${CMAKE_BINARY_DIR}/feel_banner_hud.png
           ${CMAKE_BINARY_DIR}/feel_nitro.png ${CMAKE_BINARY_DIR}/feel_respawn.png
           ${CMAKE_BINARY_DIR}/feel_water_a.png ${CMAKE_BINARY_DIR}/feel_water_b.png)
  set_tests_properties(feel.window-shots-check PROPERTIES FIXTURES_REQUIRED feel_pngs)
endif()
