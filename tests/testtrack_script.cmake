# The test track driven by a script through the same driving inputs the keyboard and on-screen
# controls feed.
add_test(NAME script_testtrack_drive
  COMMAND ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE:quillhaven> -DSCENE=TestTrack
          -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/scripts/testtrack_drive.txt -DEXIT=0
          -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/RunScript.cmake)
