# Runs the game binary headless on one script and checks its exit code and output.
#   cmake -DBIN=... -DSCENE=... -DSCRIPT=... -DEXIT=N [-DMATCH=regex] -P RunScript.cmake
execute_process(COMMAND ${BIN} --headless --scene ${SCENE} --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
message("${out}${err}")
if(NOT rc STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit code ${rc}, expected ${EXIT}")
endif()
if(DEFINED MATCH AND NOT "${out}${err}" MATCHES "${MATCH}")
  message(FATAL_ERROR "output does not match: ${MATCH}")
endif()
