# Window test: the test track under a virtual X display — car, chase camera and on-screen controls.
add_executable(testtrack_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/TestTrackShotCheck.cpp)
target_link_libraries(testtrack_shot_check PRIVATE game qh_stb)
if(QH_VIRTUAL_DISPLAY)
  add_test(NAME window_testtrack_screenshot
    COMMAND ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene TestTrack
            --screenshot ${CMAKE_BINARY_DIR}/window_testtrack.png --after 1.5)
  set_tests_properties(window_testtrack_screenshot PROPERTIES FIXTURES_SETUP window_testtrack_png TIMEOUT 600)
  add_test(NAME window_testtrack_check COMMAND testtrack_shot_check ${CMAKE_BINARY_DIR}/window_testtrack.png)
  set_tests_properties(window_testtrack_check PROPERTIES FIXTURES_REQUIRED window_testtrack_png)
  set_tests_properties(window_testtrack_screenshot window_testtrack_check PROPERTIES LABELS window)
endif()
