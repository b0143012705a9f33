# The translations: each po/*.po passes gettext's check, translates every entry of the current
# po/quillhaven.pot (nothing fuzzy, nothing left out) and keeps the English placeholders.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME po_translations
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/po/check_po.py ${CMAKE_SOURCE_DIR}/po)
# The check itself, on small po folders: it accepts a complete translation and flags the faults.
add_test(NAME po_translations_check_cases
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/po/check_po_test.py)
set_tests_properties(po_translations po_translations_check_cases PROPERTIES LABELS unit)
