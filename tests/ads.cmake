# Ads and analytics on the real binary: the revive flow paid by a rewarded video.
add_test(NAME script_revive_flow
         COMMAND ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE:quillhaven> -DSCENE=GamePlay -DOPTIONS=--skip-intro
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/scripts/revive_flow.txt
                 -DDATA=${CMAKE_CURRENT_BINARY_DIR}/revive-flow-data -DMEMORY=4096
                 "-DEVENTS=scene_gameplay_level_0$<SEMICOLON>gamefail_level_0$<SEMICOLON>rewarded_showed$<SEMICOLON>rewarded_clicked"
                 -DEXIT=0 "-DMATCH=passed, 17 expects held" -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/RunAdScript.cmake)
# Level 0 finished by the autopilot: the level's events are in analytics.jsonl.
add_test(NAME script_level0_complete_analytics
         COMMAND ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE:quillhaven> -DSCENE=GamePlay -DOPTIONS=--autopilot
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/scripts/level0_complete.txt
                 -DDATA=${CMAKE_CURRENT_BINARY_DIR}/level0-complete-data -DMEMORY=4096
                 "-DEVENTS=scene_gameplay_level_0$<SEMICOLON>gamecomplete_level_0"
                 -DEXIT=0 -DMATCH=passed -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/RunAdScript.cmake)
# A 700 MB device sends no analytics at all: the level's events are missing.
add_test(NAME script_small_device_sends_no_analytics
         COMMAND ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE:quillhaven> -DSCENE=GamePlay -DOPTIONS=--autopilot
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/scripts/level0_complete.txt
                 -DDATA=${CMAKE_CURRENT_BINARY_DIR}/small-device-data -DMEMORY=700
                 -DEXIT=0 -DMATCH=passed -DNO_ANALYTICS=1 -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/RunAdScript.cmake)
# --ads none: no video to offer, so no revive panel; no interstitial either.
add_test(NAME script_no_ads_fails_without_revive
         COMMAND ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE:quillhaven> -DSCENE=GamePlay "-DOPTIONS=--ads none --skip-intro"
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/scripts/no_video_fail.txt
                 -DDATA=${CMAKE_CURRENT_BINARY_DIR}/no-ads-data -DMEMORY=4096
                 "-DEVENTS=gamefail_level_0$<SEMICOLON>interstitial_showed"
                 -DEXIT=0 "-DMATCH=passed, 3 expects held" -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/RunAdScript.cmake)
