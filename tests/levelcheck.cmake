# Every level of the first career must be finished by the autopilot, driving.
add_test(NAME levelcheck_first_career COMMAND quillhaven-levelcheck 0 1 2 3 4)
set_tests_properties(levelcheck_first_career PROPERTIES TIMEOUT 900)
