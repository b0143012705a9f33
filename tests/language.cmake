# The language at start, in the real binary: the environment's, or the stored choice. The
# catalogs are the small test ones (build/testlocale), not the game's translations.
set(QH_LANGUAGE_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/scripts)
set(QH_RUN_MENU_SCRIPT ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE:quillhaven> -DSCENE=MainMenu)
add_test(NAME language_follows_the_environment
         COMMAND ${QH_RUN_MENU_SCRIPT} -DSCRIPT=${QH_LANGUAGE_SCRIPTS}/language_environment.txt
         -DEXIT=0 "-DMATCH=passed, 3 expects held" -P ${QH_LANGUAGE_SCRIPTS}/RunScript.cmake)
set_tests_properties(language_follows_the_environment PROPERTIES
  ENVIRONMENT "LANGUAGE=de;QH_LOCALE_DIR=${QH_TEST_LOCALE_DIR}")
# A bad stored value is said once, on stderr, and the game plays on in the environment's language.
add_test(NAME language_bad_stored_value
         COMMAND ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE:quillhaven> -DSCRIPT=${QH_LANGUAGE_SCRIPTS}/language_stored.txt
         -DSTORED=klingon -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/RunWithStoredLanguage.cmake)
set_tests_properties(language_bad_stored_value PROPERTIES
  ENVIRONMENT "LANGUAGE=;LANG=fr_FR.UTF-8;QH_LOCALE_DIR=${QH_TEST_LOCALE_DIR}")
