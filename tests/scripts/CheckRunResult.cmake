# Shared by the script runners: prints what the game printed, then checks its exit code against
# EXIT and its output against the optional MATCH regex. Expects rc, out and err to be set.
message("${out}${err}")
if(NOT rc STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit code ${rc}, expected ${EXIT}")
endif()
if(DEFINED MATCH AND NOT "${out}${err}" MATCHES "${MATCH}")
  message(FATAL_ERROR "output does not match: ${MATCH}")
endif()
