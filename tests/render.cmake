# Render scale and frame statistics on the real binary: level 0 in a window at full scale and at
# 70 % (the interface pixel-sharp in both; no banner, so the HUD stands where the check lays it
# out), and a --frame-stats file with every field.
set(QH_RENDER_DATA ${CMAKE_BINARY_DIR}/testdata/render)
if(QH_VIRTUAL_DISPLAY)
  foreach(scale 100 70)
    add_test(NAME render.level0-scale${scale}-screenshot
      COMMAND ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene GamePlay --level 0
              --skip-intro --ads none --data-dir ${QH_RENDER_DATA}/scale${scale} --render-scale ${scale}
              --screenshot ${CMAKE_BINARY_DIR}/render_level0_${scale}.png --after 2
              --frame-stats ${CMAKE_BINARY_DIR}/render_level0_${scale}_stats.json)
    set_tests_properties(render.level0-scale${scale}-screenshot PROPERTIES
      FIXTURES_SETUP render_scale_png TIMEOUT 600 LABELS window)
  endforeach()
  add_executable(render_scale_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/RenderScaleShotCheck.cpp)
  target_link_libraries(render_scale_shot_check PRIVATE game qh_stb)
  add_test(NAME render.level0-scale-check COMMAND render_scale_shot_check
           ${CMAKE_BINARY_DIR}/render_level0_100.png ${CMAKE_BINARY_DIR}/render_level0_70.png)
  set_tests_properties(render.level0-scale-check PROPERTIES FIXTURES_REQUIRED render_scale_png LABELS window)
  add_test(NAME render.frame-stats-fields COMMAND ${CMAKE_COMMAND}
           -DFILE=${CMAKE_BINARY_DIR}/render_level0_70_stats.json -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/CheckFrameStats.cmake)
  set_tests_properties(render.frame-stats-fields PROPERTIES FIXTURES_REQUIRED render_scale_png LABELS window)
endif()
