# Stores a language value in a fresh data folder (a first run, as a support tool would), then
# starts the menu on it and runs SCRIPT; the start must say once that the value is no language.
#   cmake -DBIN=... -DSCRIPT=... -DSTORED=value -P RunWithStoredLanguage.cmake
set(data ${CMAKE_CURRENT_BINARY_DIR}/script-data/language_stored)
file(REMOVE_RECURSE ${data})
file(MAKE_DIRECTORY ${data})
file(WRITE ${data}/store.txt "pref set string Language \"${STORED}\"\nquit\n")
execute_process(COMMAND ${BIN} --headless --data-dir ${data} --scene MainMenu --script ${data}/store.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "storing the language failed (${rc}):\n${out}${err}")
endif()
execute_process(COMMAND ${BIN} --headless --data-dir ${data} --scene MainMenu --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
set(EXIT 0)
set(MATCH "passed")
include(${CMAKE_CURRENT_LIST_DIR}/CheckRunResult.cmake)
string(REGEX MATCHALL "is not a language of the game" said "${err}")
list(LENGTH said n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "the bad stored value was reported ${n} times, expected once")
endif()
