# Writes OUT, a C++ file that defines app::kBuildCommit: the commit the source tree SRC is at
# (with "-dirty" when tracked files differ from it), or, in a source tarball without git, the
# commit git archive wrote into cmake/commit.txt. The file is rewritten only when the text
# changes, so an unchanged tree relinks nothing.
#   cmake -DSRC=source-dir -DOUT=file.cpp -P BuildCommit.cmake
cmake_minimum_required(VERSION 3.22)
set(commit "")
find_program(GIT git)
if(GIT)
  # Only the tree's own repository: an unpacked tarball may sit inside some other one.
  execute_process(COMMAND ${GIT} -C ${SRC} rev-parse --show-toplevel
                  OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc ERROR_QUIET)
  if(rc EQUAL 0)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SRC}" src)
  endif()
  if(rc EQUAL 0 AND top STREQUAL src)
    execute_process(COMMAND ${GIT} -C ${SRC} rev-parse --short=12 HEAD
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${GIT} -C ${SRC} status --porcelain --untracked-files=no
                    OUTPUT_VARIABLE changes ERROR_QUIET)
    if(commit AND changes)
      string(APPEND commit "-dirty")
    endif()
  endif()
endif()
if(NOT commit AND EXISTS ${SRC}/cmake/commit.txt)
  file(STRINGS ${SRC}/cmake/commit.txt stamped LIMIT_COUNT 1)
  if(stamped MATCHES "^[0-9a-f]+$")
    string(SUBSTRING "${stamped}" 0 12 commit)
  endif()
endif()
if(NOT commit)
  set(commit "unknown")
endif()
file(CONFIGURE OUTPUT ${OUT} CONTENT "// Made by cmake/BuildCommit.cmake at build time.
#include \"app/BuildCommit.h\"

const char* const app::kBuildCommit = \"@commit@\";
" @ONLY)
