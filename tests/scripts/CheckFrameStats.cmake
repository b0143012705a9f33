# Reads a --frame-stats file and fails unless every field is there with a number, and the run
# drew frames.
file(READ ${FILE} stats)
foreach(field frames seconds fps mean median p95 p99 worst)
  if(NOT stats MATCHES "\"${field}\": [0-9]+(\\.[0-9]+)?")
    message(FATAL_ERROR "${FILE}: no number for \"${field}\" in:\n${stats}")
  endif()
endforeach()
if(stats MATCHES "\"frames\": 0[,\n]")
  message(FATAL_ERROR "${FILE}: no frames recorded")
endif()
message(STATUS "frame stats: ${stats}")
