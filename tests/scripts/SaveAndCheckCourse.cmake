# Saves a course through the editor (a test program writing into the data folder DATA), then has
# the level checker drive the saved file; fails unless both succeed.
#   cmake -DSAVE="prog%%args" -DCHECKER=levelcheck -DDATA=dir -DCOURSE=name -P SaveAndCheckCourse.cmake
string(REPLACE "%%" ";" SAVE "${SAVE}")
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QH_SAMPLE_COURSE_DATA=${DATA} ${SAVE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "saving the course failed (${rc}):\n${out}\n${err}")
endif()
set(course "${DATA}/levels/${COURSE}.json")
if(NOT EXISTS "${course}")
  message(FATAL_ERROR "no course was saved at ${course}")
endif()
execute_process(COMMAND ${CHECKER} --no-stuck "${course}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
message("${out}")
if(NOT rc EQUAL 0 OR NOT out MATCHES "\n +yes +")
  message(FATAL_ERROR "the level checker did not finish ${course} (${rc}):\n${out}\n${err}")
endif()
