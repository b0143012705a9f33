# Runs the game binary headless on one script with a fresh data folder and a device of a given
# memory size, and checks its exit code and output.
#   cmake -DBIN=... -DSCENE=... -DSCRIPT=... -DDATA=dir -DMEMORY=mb -DEXIT=N [-DMATCH=regex]
#         [-DOPTIONS="--autopilot ..."] [-DEVENTS=a;b (each must be in analytics.jsonl)] -P RunAdScript.cmake
file(REMOVE_RECURSE ${DATA})
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND ${BIN} --headless --scene ${SCENE} --script ${SCRIPT} --data-dir ${DATA}
                        --device-memory-mb ${MEMORY} --online ${options}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
include(${CMAKE_CURRENT_LIST_DIR}/CheckRunResult.cmake)
if(DEFINED EVENTS)
  file(READ ${DATA}/analytics.jsonl events)
  foreach(e ${EVENTS})
    if(NOT events MATCHES "\"event\":\"${e}\"")
      message(FATAL_ERROR "analytics.jsonl has no event ${e}")
    endif()
  endforeach()
endif()
if(NO_ANALYTICS AND EXISTS ${DATA}/analytics.jsonl)
  message(FATAL_ERROR "analytics.jsonl was written on a device that sends no analytics")
endif()
