# Every level of the first career must be finished by the autopilot, driving.
add_test(NAME levelcheck_first_career COMMAND quillhaven-levelcheck 0 1 2 3 4)
set_tests_properties(levelcheck_first_career PROPERTIES TIMEOUT 900)
# An index without a level file is a row that says so, and the check fails.
add_test(NAME levelcheck_missing_level COMMAND quillhaven-levelcheck 12)
set_tests_properties(levelcheck_missing_level PROPERTIES WILL_FAIL TRUE)
add_test(NAME levelcheck_missing_level_row COMMAND quillhaven-levelcheck 12)
set_tests_properties(levelcheck_missing_level_row PROPERTIES PASS_REGULAR_EXPRESSION "12 +no .*no level file")
# The fastest roster car must manage the same courses.
add_test(NAME levelcheck_first_career_fast_car COMMAND quillhaven-levelcheck --car 6 0 1 2 3 4)
set_tests_properties(levelcheck_first_career_fast_car PROPERTIES TIMEOUT 900)
