# Ads and analytics on the real binary: the revive flow paid by a rewarded video.
add_test(NAME script_revive_flow
         COMMAND ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE:quillhaven> -DSCENE=GamePlay
                 -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/scripts/revive_flow.txt
                 -DDATA=${CMAKE_CURRENT_BINARY_DIR}/revive-flow-data -DMEMORY=4096
                 "-DEVENTS=scene_gameplay_level_0$<SEMICOLON>gamefail_level_0$<SEMICOLON>rewarded_showed$<SEMICOLON>rewarded_clicked"
                 -DEXIT=0 "-DMATCH=passed, 17 expects held" -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/RunAdScript.cmake)
