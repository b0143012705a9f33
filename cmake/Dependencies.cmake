# Every dependency comes from a Debian package (scripts/setup.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(Bullet REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)

# Bullet's CMake package exposes variables, not targets.
add_library(qh_bullet INTERFACE)
target_include_directories(qh_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(qh_bullet INTERFACE ${BULLET_LIBRARIES})

# stb is header-only under /usr/include/stb.
add_library(qh_stb INTERFACE)
target_include_directories(qh_stb SYSTEM INTERFACE /usr/include/stb)
