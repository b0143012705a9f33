#pragma once
// The recorded pose of one level object, relative to the level root.
#include "engine/base/Math.h"

namespace game {

struct LevelObjectsTransform {
    eng::Vec3 objectPosition{0};
    eng::Quat objectRotation{1, 0, 0, 0};  // (w, x, y, z) in glm order; (x, y, z, w) in data files
    eng::Vec3 objectScale{1};
};

}  // namespace game
