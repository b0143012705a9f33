# Runs the game binary headless on one script and checks its exit code and output. Each script
# gets a fresh data folder of its own, so tests never touch the player's saved progress.
#   cmake -DBIN=... -DSCENE=... -DSCRIPT=... -DEXIT=N [-DMATCH=regex] [-DDISPLAY_RUN=scripts/virtual-display.sh] -P RunScript.cmake
get_filename_component(name ${SCRIPT} NAME_WE)
if(DEFINED DISPLAY_RUN)
  set(name ${name}_window)  # its own folder: the headless run of the script may run alongside
endif()
set(data ${CMAKE_CURRENT_BINARY_DIR}/script-data/${name})
file(REMOVE_RECURSE ${data})
file(MAKE_DIRECTORY ${data})
if(DEFINED DISPLAY_RUN)
  # In a window on a virtual display, with SDL's silent audio driver behind the mixer.
  set(ENV{SDL_AUDIODRIVER} dummy)
  set(cmd ${DISPLAY_RUN} ${BIN})
else()
  set(cmd ${BIN} --headless)
endif()
execute_process(COMMAND ${cmd} --data-dir ${data} --scene ${SCENE} --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
include(${CMAKE_CURRENT_LIST_DIR}/CheckRunResult.cmake)
