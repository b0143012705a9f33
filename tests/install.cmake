# The installed game (tests/install): each test installs this build folder into a fresh prefix
# of its own and runs what it installed.
qh_test_suite(install_tests install LABEL scenario)
target_compile_definitions(install_tests PRIVATE QH_PACKAGE_ID="${QH_PACKAGE_ID}"
  QH_VERSION_TEXT="${PROJECT_VERSION}" QH_CMAKE_COMMAND="${CMAKE_COMMAND}" QH_CPACK_COMMAND="${CMAKE_CPACK_COMMAND}")
# What it installs must be built first.
add_dependencies(install_tests quillhaven quillhaven_icons)
