# The course editor: a course of twenty pieces laid through the editor's model is saved as a
# player's course, and the level checker drives the saved file from start to finish, never stuck.
add_test(NAME levelcheck_editor_sample_course
  COMMAND ${CMAKE_COMMAND} -DSAVE=$<TARGET_FILE:game_tests>%%--gtest_filter=EditorSampleCourse.*
          -DENV=QH_SAMPLE_COURSE_DATA -DCHECKER=$<TARGET_FILE:quillhaven-levelcheck>
          -DDATA=${CMAKE_BINARY_DIR}/testdata/editor_sample -DCOURSE=levels/sample.json
          -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/SaveAndCheckCourse.cmake)
set_tests_properties(levelcheck_editor_sample_course PROPERTIES TIMEOUT 900)
# The same through the "Editor" scene's buttons: a script lays twenty pieces (undoing, redoing and
# deleting on the way), saves, and the level checker drives what was saved.
add_test(NAME levelcheck_editor_buttons_course
  COMMAND ${CMAKE_COMMAND}
          -DSAVE=$<TARGET_FILE:quillhaven>%%--headless%%--scene%%Editor%%--script%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/editor_build_course.txt
          -DENV=XDG_DATA_HOME -DCHECKER=$<TARGET_FILE:quillhaven-levelcheck>
          -DDATA=${CMAKE_BINARY_DIR}/testdata/editor_buttons "-DCOURSE=quillhaven/levels/my course.json"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/SaveAndCheckCourse.cmake)
set_tests_properties(levelcheck_editor_buttons_course PROPERTIES TIMEOUT 900)
# A damaged course file is a row that names the file and what is wrong in it, and the check fails.
add_test(NAME levelcheck_course_damaged
  COMMAND quillhaven-levelcheck ${CMAKE_SOURCE_DIR}/tests/fixtures/courses/damaged.json)
set_tests_properties(levelcheck_course_damaged PROPERTIES PASS_REGULAR_EXPRESSION "damaged.json\n +no .*damaged.json: ")
# The main menu's CREATE button opens the editor; its BACK button returns to the menu.
add_test(NAME script_editor_from_menu COMMAND ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE:quillhaven> -DSCENE=MainMenu
         -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/scripts/editor_from_menu.txt -DEXIT=0 -DMATCH=passed
         -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/RunScript.cmake)
# A changed course is autosaved to a file of its own, 30 s after the change.
set(QH_EDITOR_AUTOSAVE_DATA ${CMAKE_BINARY_DIR}/testdata/editor_autosave)
qh_run_expect(script_editor_autosave
  -DCMD=$<TARGET_FILE:quillhaven>%%--headless%%--data-dir%%${QH_EDITOR_AUTOSAVE_DATA}%%--scene%%Editor%%--script%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/editor_autosave.txt
  -DCODE=0 -DSTDOUT=passed -DCLEAN=${QH_EDITOR_AUTOSAVE_DATA} -DFILE=${QH_EDITOR_AUTOSAVE_DATA}/editor/autosave.json
  -DNO_FILE=${QH_EDITOR_AUTOSAVE_DATA}/levels)
# A damaged file in the way of a save is kept until the player presses REPLACE.
set(QH_EDITOR_DAMAGED_DATA ${CMAKE_BINARY_DIR}/testdata/editor_damaged)
qh_run_expect(script_editor_damaged_save
  -DCMD=$<TARGET_FILE:quillhaven>%%--headless%%--data-dir%%${QH_EDITOR_DAMAGED_DATA}%%--scene%%Editor%%--script%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/editor_damaged_save.txt
  -DCODE=0 -DSTDOUT=passed -DCLEAN=${QH_EDITOR_DAMAGED_DATA} "-DGARBAGE=${QH_EDITOR_DAMAGED_DATA}/levels/my course.json")
# LOAD reads the saved course back onto the desk.
add_test(NAME script_editor_save_and_load COMMAND ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE:quillhaven> -DSCENE=Editor
         -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/scripts/editor_save_and_load.txt -DEXIT=0 -DMATCH=passed
         -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/RunScript.cmake)
# TEST DRIVE plays the course on the desk, keeps nothing, and comes back to the editor: after a
# finish (autopilot) by Escape, and from the pause panel's Home.
set(QH_EDITOR_DRIVE_DATA ${CMAKE_BINARY_DIR}/testdata/editor_test_drive)
qh_run_expect(script_editor_test_drive_finish
  -DCMD=$<TARGET_FILE:quillhaven>%%--headless%%--autopilot%%--data-dir%%${QH_EDITOR_DRIVE_DATA}%%--scene%%Editor%%--script%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/editor_test_drive_finish.txt
  -DCODE=0 -DSTDOUT=passed -DCLEAN=${QH_EDITOR_DRIVE_DATA})
set(QH_EDITOR_HOME_DATA ${CMAKE_BINARY_DIR}/testdata/editor_test_drive_home)
qh_run_expect(script_editor_test_drive_home
  -DCMD=$<TARGET_FILE:quillhaven>%%--headless%%--data-dir%%${QH_EDITOR_HOME_DATA}%%--scene%%Editor%%--script%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/editor_test_drive_home.txt
  -DCODE=0 -DSTDOUT=passed -DCLEAN=${QH_EDITOR_HOME_DATA})
# "My levels": a course saved in the editor is listed with no result, played to its finish by the
# autopilot from the page, keeps its own best time and stars (no career key, no coins), comes back
# to the page showing them, and races its own ghost the next time.
set(QH_MY_LEVELS_DATA ${CMAKE_BINARY_DIR}/testdata/my_levels_play)
qh_run_expect(script_my_levels_play
  -DCMD=$<TARGET_FILE:quillhaven>%%--headless%%--autopilot%%--data-dir%%${QH_MY_LEVELS_DATA}%%--scene%%Editor%%--script%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/my_levels_play.txt
  -DCODE=0 -DSTDOUT=passed -DCLEAN=${QH_MY_LEVELS_DATA})
# DELETE asks first, then removes only that course's file and results; a damaged course beside it
# is listed as damaged and kept.
set(QH_MY_LEVELS_DELETE_DATA ${CMAKE_BINARY_DIR}/testdata/my_levels_delete)
qh_run_expect(script_my_levels_delete
  -DCMD=$<TARGET_FILE:quillhaven>%%--headless%%--data-dir%%${QH_MY_LEVELS_DELETE_DATA}%%--scene%%Editor%%--script%%${CMAKE_CURRENT_SOURCE_DIR}/scripts/my_levels_delete.txt
  -DCODE=0 -DSTDOUT=passed -DCLEAN=${QH_MY_LEVELS_DELETE_DATA} -DGARBAGE=${QH_MY_LEVELS_DELETE_DATA}/levels/other.json
  -DFILE=${QH_MY_LEVELS_DELETE_DATA}/levels/other.json "-DNO_FILE=${QH_MY_LEVELS_DELETE_DATA}/levels/my course.json")
# A course with a road slab missing: the checker's line for programs says the car fell at the
# fourth piece, the one with the hole.
add_test(NAME levelcheck_course_fell_at_piece
  COMMAND quillhaven-levelcheck --no-stuck ${CMAKE_SOURCE_DIR}/tests/fixtures/courses/hole.json)
set_tests_properties(levelcheck_course_fell_at_piece PROPERTIES
  PASS_REGULAR_EXPRESSION "\nresult finished=no [^\n]* failure=fell piece=4\n" TIMEOUT 300)
