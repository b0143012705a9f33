# Preprocesses one line, `#include "HEADER"`, with the include roots a target compiles with, and
# checks whether the header is reachable from there: how the build keeps a layer from including
# one above it (cmake/IncludeRoots.cmake).
#   cmake -DCXX=compiler -DROOTS="dir1%%dir2" -DHEADER=game/stunt/GameManager.h
#         -DEXPECT=found|missing -DWORK=dir -P include_reach.cmake
# Lists are joined with %% (a plain ; would split the argument on its way through CTest).
string(REPLACE "%%" ";" ROOTS "${ROOTS}")
set(flags "")
foreach(dir IN LISTS ROOTS)
  list(APPEND flags "-I${dir}")
endforeach()
string(MAKE_C_IDENTIFIER "${HEADER}" probe)
set(src "${WORK}/${probe}.cpp")
file(WRITE "${src}" "#include \"${HEADER}\"\n")
execute_process(COMMAND "${CXX}" -std=c++20 -E ${flags} "${src}" -o /dev/null
  RESULT_VARIABLE rc ERROR_VARIABLE err)
# gcc: "X: No such file or directory"; clang: "'X' file not found".
string(REGEX MATCH "${HEADER}'?:? (No such file or directory|file not found)" unreachable "${err}")
if(EXPECT STREQUAL "found")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${HEADER} should be reachable from here, but:\n${err}")
  endif()
elseif(EXPECT STREQUAL "missing")
  if(rc EQUAL 0)
    message(FATAL_ERROR "${HEADER} is reachable from here; a layer below it must not see it")
  elseif(NOT unreachable)
    message(FATAL_ERROR "the probe of ${HEADER} failed for another reason:\n${err}")
  endif()
else()
  message(FATAL_ERROR "EXPECT must be found or missing, not '${EXPECT}'")
endif()
