# The engine's floors: no folder includes one above it or one that includes it back
# (docs/architecture.md holds the order the check reads).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME engine_floors
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/floors/check_floors.py ${CMAKE_SOURCE_DIR})
# The check itself, on small trees: it accepts downward includes and flags the wrong ones.
add_test(NAME engine_floors_check_cases
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/floors/check_floors_test.py)
set_tests_properties(engine_floors engine_floors_check_cases PROPERTIES LABELS unit)
