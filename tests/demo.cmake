# The demo scene driven by a script: the button click changes the panel's text.
add_test(NAME script_demo_button_click
  COMMAND ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE:quillhaven> -DSCENE=Demo
          -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/scripts/demo_click.txt -DEXIT=0 -DMATCH=passed
          -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/RunScript.cmake)
