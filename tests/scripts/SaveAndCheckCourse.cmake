# Saves a course through the editor (a program that writes into the data folder DATA, given to it
# through the environment variable ENV), then has the level checker drive the saved file COURSE
# (relative to DATA); fails unless both succeed.
#   cmake -DSAVE="prog%%args" -DENV=VAR -DCHECKER=levelcheck -DDATA=dir -DCOURSE=relative/path
#         -P SaveAndCheckCourse.cmake
string(REPLACE "%%" ";" SAVE "${SAVE}")
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ENV}=${DATA} ${SAVE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "saving the course failed (${rc}):\n${out}\n${err}")
endif()
set(course "${DATA}/${COURSE}")
if(NOT EXISTS "${course}")
  message(FATAL_ERROR "no course was saved at ${course}")
endif()
execute_process(COMMAND ${CHECKER} --no-stuck "${course}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
message("${out}")
if(NOT rc EQUAL 0 OR NOT out MATCHES "\n +yes +")
  message(FATAL_ERROR "the level checker did not finish ${course} (${rc}):\n${out}\n${err}")
endif()
