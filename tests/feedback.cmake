# The drive's sounds on the real binary: level 0 on autopilot with the sound on, the script
# counting which clips started (tests/scripts/level0_sounds.txt).
add_test(NAME feedback.level0-sounds
  COMMAND $<TARGET_FILE:quillhaven> --headless --scene GamePlay --level 0 --autopilot
          --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/level0_sounds.txt)
set_tests_properties(feedback.level0-sounds PROPERTIES TIMEOUT 300 PASS_REGULAR_EXPRESSION "passed")

# The customizing garage's purchase in a window: the question and the bought car's moment
# (tests/scripts/purchase_screenshots.txt), checked for the dimmed garage and the sweep of light.
add_executable(purchase_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/PurchaseShotCheck.cpp)
target_link_libraries(purchase_shot_check PRIVATE engine qh_stb)
if(QH_VIRTUAL_DISPLAY)
  set(QH_PURCHASE_SHOTS ${CMAKE_BINARY_DIR}/purchase-shots)
  file(MAKE_DIRECTORY ${QH_PURCHASE_SHOTS})
  add_test(NAME feedback.window-purchase-shots
    COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
            ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene garage
            --width 1280 --height 720 --data-dir ${CMAKE_BINARY_DIR}/testdata/purchase-shots
            --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/purchase_screenshots.txt
    WORKING_DIRECTORY ${QH_PURCHASE_SHOTS})
  set_tests_properties(feedback.window-purchase-shots PROPERTIES FIXTURES_SETUP purchase_shots TIMEOUT 600
    PASS_REGULAR_EXPRESSION "passed")
  add_test(NAME feedback.window-purchase-check COMMAND purchase_shot_check ${QH_PURCHASE_SHOTS})
  set_tests_properties(feedback.window-purchase-check PROPERTIES FIXTURES_REQUIRED purchase_shots)
  set_tests_properties(feedback.window-purchase-shots feedback.window-purchase-check PROPERTIES LABELS window)
endif()

# Level 0 on autopilot in a window, a script taking its pictures into build/NAME, then a small
# program checking them:  qh_level0_shots(NAME SCRIPT CHECKER CHECK_ARG)  (CHECK_ARG is the
# picture or folder the checker reads, relative to the shots folder; "." for the folder).
function(qh_level0_shots name script checker check_arg)
  set(shots ${CMAKE_BINARY_DIR}/${name})
  file(MAKE_DIRECTORY ${shots})
  add_test(NAME feedback.window-${name}
    COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
            ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene GamePlay --level 0 --skip-intro --autopilot
            --width 1280 --height 720 --data-dir ${CMAKE_BINARY_DIR}/testdata/${name}
            --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/${script}
    WORKING_DIRECTORY ${shots})
  set_tests_properties(feedback.window-${name} PROPERTIES FIXTURES_SETUP ${name} TIMEOUT 600
    PASS_REGULAR_EXPRESSION "passed")
  add_test(NAME feedback.window-${name}-check COMMAND ${checker} ${shots}/${check_arg})
  set_tests_properties(feedback.window-${name}-check PROPERTIES FIXTURES_REQUIRED ${name})
  set_tests_properties(feedback.window-${name} feedback.window-${name}-check PROPERTIES LABELS window)
endfunction()

# A coin of level 0, seen from the autopilot's car, checked for its lit gold and stamped face.
add_executable(coin_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/CoinShotCheck.cpp)
target_link_libraries(coin_shot_check PRIVATE engine qh_stb)
# The landing dust of level 0: the chase view before any landing and a moment after the first
# hard one, checked for the puff of dust.
add_executable(landing_dust_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/LandingDustShotCheck.cpp)
target_link_libraries(landing_dust_shot_check PRIVATE engine qh_stb)
if(QH_VIRTUAL_DISPLAY)
  qh_level0_shots(coin-shots coin_screenshot.txt coin_shot_check coin.png)
  qh_level0_shots(dust-shots landing_dust_screenshots.txt landing_dust_shot_check .)
endif()
