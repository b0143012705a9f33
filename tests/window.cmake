# Window test: the demo scene's screenshot under a virtual X display, checked by a small program.
add_executable(screenshot_check ${CMAKE_CURRENT_SOURCE_DIR}/window/ScreenshotCheck.cpp)
target_link_libraries(screenshot_check PRIVATE game qh_stb)
if(QH_VIRTUAL_DISPLAY)
  add_test(NAME window_demo_screenshot
    COMMAND ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene Demo
            --screenshot ${CMAKE_BINARY_DIR}/window_demo.png --after 0.5)
  set_tests_properties(window_demo_screenshot PROPERTIES FIXTURES_SETUP window_demo_png TIMEOUT 600)
  add_test(NAME window_demo_check COMMAND screenshot_check ${CMAKE_BINARY_DIR}/window_demo.png 1280 720)
  set_tests_properties(window_demo_check PROPERTIES FIXTURES_REQUIRED window_demo_png)
  # The input script plays in the window too.
  add_test(NAME window_demo_script
    COMMAND ${QH_VIRTUAL_DISPLAY} $<TARGET_FILE:quillhaven> --scene Demo
            --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/demo_click.txt)
  set_tests_properties(window_demo_script PROPERTIES PASS_REGULAR_EXPRESSION "passed" TIMEOUT 600)
  # Desktop fullscreen on a 1920x1080 display: the canvas scales to it.
  add_test(NAME window_fullscreen_screenshot
    COMMAND ${QH_VIRTUAL_DISPLAY} --size 1920x1080 $<TARGET_FILE:quillhaven> --scene Demo --fullscreen
            --screenshot ${CMAKE_BINARY_DIR}/window_fullscreen.png --after 0.3)
  set_tests_properties(window_fullscreen_screenshot PROPERTIES FIXTURES_SETUP window_full_png TIMEOUT 600)
  add_test(NAME window_fullscreen_check COMMAND screenshot_check ${CMAKE_BINARY_DIR}/window_fullscreen.png 1920 1080)
  set_tests_properties(window_fullscreen_check PROPERTIES FIXTURES_REQUIRED window_full_png)
  set_tests_properties(window_demo_screenshot window_demo_check window_demo_script window_fullscreen_screenshot
                       window_fullscreen_check PROPERTIES LABELS window)
  # The desktop's view of the window: its class and its icon.
  pkg_check_modules(X11 IMPORTED_TARGET x11)
  if(X11_FOUND)
    add_executable(window_identity_check ${CMAKE_CURRENT_SOURCE_DIR}/window/WindowIdentityCheck.cpp)
    target_link_libraries(window_identity_check PRIVATE app_lib PkgConfig::SDL2 PkgConfig::X11)
    add_test(NAME window_identity COMMAND ${QH_VIRTUAL_DISPLAY} --size 640x480 $<TARGET_FILE:window_identity_check>)
    set_tests_properties(window_identity PROPERTIES TIMEOUT 600 LABELS window)
  endif()
else()
  message(STATUS "Xvfb not found: the window tests are skipped")
endif()
