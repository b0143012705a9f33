# Input scripts run by the real binary, headless.
set(QH_RUN_SCRIPT ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE:quillhaven> -DSCENE=Demo)
set(QH_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/scripts)
add_test(NAME script_scene_and_wait COMMAND ${QH_RUN_SCRIPT} -DSCRIPT=${QH_SCRIPTS}/scene_and_wait.txt
         -DEXIT=0 -DMATCH=passed -P ${QH_SCRIPTS}/RunScript.cmake)
add_test(NAME script_false_expect_exits_1 COMMAND ${QH_RUN_SCRIPT} -DSCRIPT=${QH_SCRIPTS}/false_expect.txt
         -DEXIT=1 "-DMATCH=false_expect.txt:4: expect scene == \"MainMenu\"\n  expected == \"MainMenu\", actual \"Demo\""
         -P ${QH_SCRIPTS}/RunScript.cmake)
add_test(NAME script_malformed_exits_2 COMMAND ${QH_RUN_SCRIPT} -DSCRIPT=${QH_SCRIPTS}/malformed.txt
         -DEXIT=2 "-DMATCH=malformed.txt:3: usage: hold INPUT SECONDS" -P ${QH_SCRIPTS}/RunScript.cmake)
add_test(NAME script_prefs COMMAND ${QH_RUN_SCRIPT} -DSCRIPT=${QH_SCRIPTS}/prefs.txt
         -DEXIT=0 "-DMATCH=passed, 5 expects held" -P ${QH_SCRIPTS}/RunScript.cmake)
# A scripted finger reaches the demo button through the input module and the interface's events.
add_test(NAME script_demo_touch COMMAND ${QH_RUN_SCRIPT} -DSCRIPT=${QH_SCRIPTS}/demo_touch.txt
         -DEXIT=0 "-DMATCH=passed, 2 expects held" -P ${QH_SCRIPTS}/RunScript.cmake)
# The same scripts in the window (the renderer, SDL input and sound) on a virtual display.
if(QH_VIRTUAL_DISPLAY)
  foreach(s demo_click demo_touch)
    add_test(NAME script_window_${s} COMMAND ${QH_RUN_SCRIPT} -DSCRIPT=${QH_SCRIPTS}/${s}.txt
             -DDISPLAY_RUN=${QH_VIRTUAL_DISPLAY} -DEXIT=0 -DMATCH=passed -P ${QH_SCRIPTS}/RunScript.cmake)
    set_tests_properties(script_window_${s} PROPERTIES TIMEOUT 600 LABELS window)
  endforeach()
endif()
