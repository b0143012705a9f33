# Every stunt level of both careers must be finished by the autopilot, driving and never stuck,
# with the default car and with the fastest roster car (one test per career and car, so they run
# side by side).
add_test(NAME levelcheck_first_career COMMAND quillhaven-levelcheck --no-stuck 0-19)
set_tests_properties(levelcheck_first_career PROPERTIES TIMEOUT 900)
add_test(NAME levelcheck_second_career COMMAND quillhaven-levelcheck --no-stuck 20-39)
set_tests_properties(levelcheck_second_career PROPERTIES TIMEOUT 900)
# An index without a level file is a row that says so, and the check fails (the fixture content
# folder has no level 12).
add_test(NAME levelcheck_missing_level COMMAND quillhaven-levelcheck 12)
set_tests_properties(levelcheck_missing_level PROPERTIES WILL_FAIL TRUE
  ENVIRONMENT "QH_CONTENT_DIR=${CMAKE_SOURCE_DIR}/tests/fixtures/content")
add_test(NAME levelcheck_missing_level_row COMMAND quillhaven-levelcheck 12)
set_tests_properties(levelcheck_missing_level_row PROPERTIES PASS_REGULAR_EXPRESSION "12 +no .*no level file"
  ENVIRONMENT "QH_CONTENT_DIR=${CMAKE_SOURCE_DIR}/tests/fixtures/content")
# The fastest roster car must manage the same courses.
add_test(NAME levelcheck_first_career_fast_car COMMAND quillhaven-levelcheck --no-stuck --car 6 0-19)
set_tests_properties(levelcheck_first_career_fast_car PROPERTIES TIMEOUT 900)
add_test(NAME levelcheck_second_career_fast_car COMMAND quillhaven-levelcheck --no-stuck --car 6 20-39)
set_tests_properties(levelcheck_second_career_fast_car PROPERTIES TIMEOUT 900)
# A bad index or range is refused with exit 2.
add_test(NAME levelcheck_bad_range COMMAND quillhaven-levelcheck 30-20)
set_tests_properties(levelcheck_bad_range PROPERTIES PASS_REGULAR_EXPRESSION "\"30-20\": expected a level index")
# The gallery draws levels off screen: on a virtual display when the machine has no display.
add_test(NAME levelcheck_gallery
  COMMAND ${CMAKE_COMMAND} -DCHECKER=$<TARGET_FILE:quillhaven-levelcheck> -DDIR=${CMAKE_BINARY_DIR}/testdata/gallery
          -DDISPLAY_RUN=${QH_VIRTUAL_DISPLAY} -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/CheckGallery.cmake)
set_tests_properties(levelcheck_gallery PROPERTIES TIMEOUT 600 LABELS "levelcheck;window")
# A row shows the finish time, checkpoints, lives, coins picked up / reachable / laid, and the
# level's difficulty.
add_test(NAME levelcheck_row_columns COMMAND quillhaven-levelcheck 0)
set_tests_properties(levelcheck_row_columns PROPERTIES
  PASS_REGULAR_EXPRESSION "\n0 +yes +00:00:[0-9][0-9] +[1-9][0-9]* +[1-4] +[0-9]+/[1-9][0-9]*/[1-9][0-9]* +1\\.0 ")
# The first levels drive clean: the stuck watch never offers the reset button on the autopilot's
# drive, with the default car or the fastest one.
add_test(NAME levelcheck_first_levels_never_stuck COMMAND quillhaven-levelcheck --no-stuck 0-4)
add_test(NAME levelcheck_first_levels_never_stuck_fast_car COMMAND quillhaven-levelcheck --no-stuck --car 6 0-4)
# ... and the chase camera never stands inside a collider on those drives.
add_test(NAME levelcheck_first_levels_camera_clear COMMAND quillhaven-levelcheck --camera-clear 0-4)
add_test(NAME levelcheck_first_levels_camera_clear_fast_car COMMAND quillhaven-levelcheck --camera-clear --car 6 0-4)
# The same drives after each level's intro flight, as a player starts them (the car waits in the
# intro, so a stuck report there is not a fault).
add_test(NAME levelcheck_careers_after_intro COMMAND quillhaven-levelcheck --intro 0-39)
set_tests_properties(levelcheck_careers_after_intro PROPERTIES TIMEOUT 900)
