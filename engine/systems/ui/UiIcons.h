#pragma once
// Signed distance functions of the UI's icon set, in a [-1, 1] square, y up: negative inside.
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace eng::icons {

// The icon names, in atlas order.
const std::vector<std::string>& Names();
// Distance at p for the named icon (a large positive value for an unknown name).
float Distance(const std::string& name, Vec2 p);

}  // namespace eng::icons
