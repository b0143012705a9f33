# The engine's floors: no folder includes one above it or one that includes it back
# (docs/architecture.md holds the order the check reads).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME engine_floors
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/floors/check_floors.py ${CMAKE_SOURCE_DIR})
# The check itself, on small trees: it accepts downward includes and flags the wrong ones.
add_test(NAME engine_floors_check_cases
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/floors/check_floors_test.py)
# The game's floors, from the same doc's game table: prints the upward folder arrows and the
# two-way folder pairs with their figures, and fails on any that is not accepted.
add_test(NAME game_floors
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/floors/check_floors.py ${CMAKE_SOURCE_DIR}
          --layer game)
set_tests_properties(engine_floors engine_floors_check_cases game_floors PROPERTIES LABELS unit)

# The layers' include roots: a header is reachable from a target's compile exactly when its layer
# (or engine floor) is the target's own or one below (cmake/IncludeRoots.cmake). Each row: the
# target, a header, found or missing.
set(QH_INCLUDE_REACH
  engine_base            engine/scene/Component.h       missing
  engine_scene           engine/base/Log.h              found
  engine                 vehiclekit/CarController.h     missing
  engine                 game/stunt/GameManager.h       missing
  vehiclekit             game/stunt/GameManager.h       missing
  vehiclekit             game/state/SaveKeys.h          missing
  vehiclekit             engine/runtime/Engine.h        found
  vehiclekit             vehiclekit/CarController.h     found
  game                   app/Options.h                  missing
  game                   tools/LevelGallery.h           missing
  game                   tests/support/TempDir.h        missing
  game                   vehiclekit/CarController.h     found
  game                   game/stunt/GameManager.h       found
  app_lib                tools/LevelGallery.h           missing
  app_lib                game/stunt/GameManager.h       found
  app_lib                app/Options.h                  found
  quillhaven-levelcheck  app/Options.h                  missing
  quillhaven-levelcheck  tools/LevelGallery.h           found
  # The game's floors are libraries too.
  game_state             game/audio/sound.h             missing
  game_vehicle           game/stunt/GameManager.h       missing
  game_stunt             game/race/MultiplayerModeController.h missing
  game_stunt             game/vehicle/CarLevel.h        found
  game                   game/scenes/editor/EditorScene.h found
)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/include-reach)
while(QH_INCLUDE_REACH)
  list(POP_FRONT QH_INCLUDE_REACH target header expect)
  string(MAKE_C_IDENTIFIER "${header}" probe)
  set(name include_reach.${target}.${probe})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/include-reach/${target})
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER}
    "-DROOTS=$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,%%>"
    -DHEADER=${header} -DEXPECT=${expect} -DWORK=${CMAKE_BINARY_DIR}/include-reach/${target}
    -P ${CMAKE_SOURCE_DIR}/tests/floors/include_reach.cmake)
  set_tests_properties(${name} PROPERTIES LABELS unit)
endwhile()
