# Window test: the props showcase under a virtual X display, a second and a half in (the car in the
# carrier start light's cradle, the start light and the first props ahead).
add_executable(propsshowcase_shot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/PropsShowcaseShotCheck.cpp)
target_link_libraries(propsshowcase_shot_check PRIVATE engine qh_stb)
if(QH_VIRTUAL_DISPLAY)
  add_test(NAME window_propsshowcase_screenshot
    COMMAND ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene PropsShowcase
            --screenshot ${CMAKE_BINARY_DIR}/window_propsshowcase.png --after 1.5)
  set_tests_properties(window_propsshowcase_screenshot PROPERTIES FIXTURES_SETUP window_propsshowcase_png TIMEOUT 600
                       LABELS window)
  add_test(NAME window_propsshowcase_check COMMAND propsshowcase_shot_check ${CMAKE_BINARY_DIR}/window_propsshowcase.png)
  set_tests_properties(window_propsshowcase_check PROPERTIES FIXTURES_REQUIRED window_propsshowcase_png LABELS window)
endif()
