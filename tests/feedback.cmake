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

# A coin of level 0 in a window, seen from the autopilot's car (tests/scripts/coin_screenshot.txt),
# checked for its lit gold and its stamped face.
add_executable(coin_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/CoinShotCheck.cpp)
target_link_libraries(coin_shot_check PRIVATE engine qh_stb)
if(QH_VIRTUAL_DISPLAY)
  set(QH_COIN_SHOTS ${CMAKE_BINARY_DIR}/coin-shots)
  file(MAKE_DIRECTORY ${QH_COIN_SHOTS})
  add_test(NAME feedback.window-coin-shot
    COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
            ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene GamePlay --level 0 --skip-intro --autopilot
            --width 1280 --height 720 --data-dir ${CMAKE_BINARY_DIR}/testdata/coin-shots
            --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/coin_screenshot.txt
    WORKING_DIRECTORY ${QH_COIN_SHOTS})
  set_tests_properties(feedback.window-coin-shot PROPERTIES FIXTURES_SETUP coin_shots TIMEOUT 600
    PASS_REGULAR_EXPRESSION "passed")
  add_test(NAME feedback.window-coin-check COMMAND coin_shot_check ${QH_COIN_SHOTS}/coin.png)
  set_tests_properties(feedback.window-coin-check PROPERTIES FIXTURES_REQUIRED coin_shots)
  set_tests_properties(feedback.window-coin-shot feedback.window-coin-check PROPERTIES LABELS window)
endif()

# The landing dust of level 0 in a window: the chase view before any landing and a moment after
# the first hard one (tests/scripts/landing_dust_screenshots.txt), checked for the puff of dust.
add_executable(landing_dust_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/LandingDustShotCheck.cpp)
target_link_libraries(landing_dust_shot_check PRIVATE engine qh_stb)
if(QH_VIRTUAL_DISPLAY)
  set(QH_DUST_SHOTS ${CMAKE_BINARY_DIR}/dust-shots)
  file(MAKE_DIRECTORY ${QH_DUST_SHOTS})
  add_test(NAME feedback.window-dust-shots
    COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
            ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene GamePlay --level 0 --skip-intro --autopilot
            --width 1280 --height 720 --data-dir ${CMAKE_BINARY_DIR}/testdata/dust-shots
            --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/landing_dust_screenshots.txt
    WORKING_DIRECTORY ${QH_DUST_SHOTS})
  set_tests_properties(feedback.window-dust-shots PROPERTIES FIXTURES_SETUP dust_shots TIMEOUT 600
    PASS_REGULAR_EXPRESSION "passed")
  add_test(NAME feedback.window-dust-check COMMAND landing_dust_shot_check ${QH_DUST_SHOTS})
  set_tests_properties(feedback.window-dust-check PROPERTIES FIXTURES_REQUIRED dust_shots)
  set_tests_properties(feedback.window-dust-shots feedback.window-dust-check PROPERTIES LABELS window)
endif()
