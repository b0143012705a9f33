# Level 0 in a window for the look of play: the HUD below the banner, the nitro rush and the
# camera just after a respawn and the sea at the horizon twice (tests/scripts/feel_shots.txt), then a
# check of the pictures. The same script runs twice from fresh data folders, and the second run
# must draw the same pixels as the first.
set(QH_FEEL_DATA ${CMAKE_BINARY_DIR}/testdata/feel)
add_test(NAME feel.fresh-data COMMAND ${CMAKE_COMMAND} -E rm -rf ${QH_FEEL_DATA})
set_tests_properties(feel.fresh-data PROPERTIES FIXTURES_SETUP feel_data)
if(QH_VIRTUAL_DISPLAY)
  set(QH_FEEL_SHOTS feel_banner_hud.png feel_nitro.png feel_respawn.png feel_water_a.png feel_water_b.png)
  set(QH_FEEL_AGAIN ${CMAKE_BINARY_DIR}/feel-again)
  file(MAKE_DIRECTORY ${QH_FEEL_AGAIN})
  foreach(run shots shots-again)
    set(dir ${CMAKE_BINARY_DIR})
    if(run STREQUAL "shots-again")
      set(dir ${QH_FEEL_AGAIN})
    endif()
    add_test(NAME feel.window-${run}
      COMMAND ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene GamePlay --level 0
              --skip-intro --data-dir ${QH_FEEL_DATA}/${run} --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/feel_shots.txt)
    set_tests_properties(feel.window-${run} PROPERTIES WORKING_DIRECTORY ${dir} FIXTURES_REQUIRED feel_data
      PASS_REGULAR_EXPRESSION "passed" FIXTURES_SETUP feel_pngs TIMEOUT 600 LABELS window)
  endforeach()
  add_executable(feel_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/FeelShotCheck.cpp)
  target_link_libraries(feel_shot_check PRIVATE engine qh_stb)
  list(TRANSFORM QH_FEEL_SHOTS PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE shots)
  add_test(NAME feel.window-shots-check COMMAND feel_shot_check ${shots})
  add_executable(shots_match ${CMAKE_CURRENT_SOURCE_DIR}/window/ShotsMatch.cpp)
  target_link_libraries(shots_match PRIVATE engine qh_stb)
  add_test(NAME feel.window-shots-repeat COMMAND shots_match ${CMAKE_BINARY_DIR} ${QH_FEEL_AGAIN} ${QH_FEEL_SHOTS})
  set_tests_properties(feel.window-shots-check feel.window-shots-repeat PROPERTIES FIXTURES_REQUIRED feel_pngs
    LABELS window)
endif()
