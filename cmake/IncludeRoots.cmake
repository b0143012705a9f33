# Include roots: how the build keeps every layer and floor to the headers below it.
#
# No target includes from the source root. Each library gets an include root of its own under the
# build tree holding just its folder (a link to the sources), and a target sees the roots of what
# it links: game code writes `#include "engine/scene/Component.h"` and finds it through the engine
# floor's root, while `#include "game/..."` from vehiclekit/ finds no such file and fails to
# compile. docs/architecture.md draws the floors; tests/floors checks them.

set(QH_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

# qh_include_root(TARGET PUBLIC|PRIVATE|INTERFACE FOLDER): TARGET (and, unless PRIVATE, whatever
# links it) reaches the headers of FOLDER (a path from the source root) as "FOLDER/...".
function(qh_include_root target scope folder)
  # Named after the folder as well as the target: a root made for another folder by an older
  # configure (a link where a directory is now wanted) is never in the way.
  string(MAKE_C_IDENTIFIER "${folder}" id)
  set(root ${QH_INCLUDE_ROOTS}/${target}.${id})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  # Made again at every configure, so a build folder follows a source tree that moved.
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()
