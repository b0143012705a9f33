#pragma once
// The commit the game binary was built from (a short hash, "-dirty" with uncommitted changes,
// "unknown" outside git); defined in a file made at build time (cmake/BuildCommit.cmake).

namespace app {

extern const char* const kBuildCommit;

}  // namespace app
