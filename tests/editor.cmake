# The course editor: a course of twenty pieces laid through the editor's model is saved as a
# player's course, and the level checker drives the saved file from start to finish.
add_test(NAME levelcheck_editor_sample_course
  COMMAND ${CMAKE_COMMAND} -DSAVE=$<TARGET_FILE:game_tests>%%--gtest_filter=EditorSampleCourse.*
          -DCHECKER=$<TARGET_FILE:quillhaven-levelcheck> -DDATA=${CMAKE_BINARY_DIR}/testdata/editor_sample -DCOURSE=sample
          -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/SaveAndCheckCourse.cmake)
set_tests_properties(levelcheck_editor_sample_course PROPERTIES TIMEOUT 900)
# A damaged course file is a row that names the file and what is wrong in it, and the check fails.
add_test(NAME levelcheck_course_damaged
  COMMAND quillhaven-levelcheck ${CMAKE_SOURCE_DIR}/tests/fixtures/courses/damaged.json)
set_tests_properties(levelcheck_course_damaged PROPERTIES PASS_REGULAR_EXPRESSION "damaged.json\n +no .*damaged.json: ")
