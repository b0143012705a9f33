#pragma once
// The car's own nitro effect ("BoostEffect", shown by the car while its nitro burns): a blue
// flame from the exhaust, a halo of light round the whole car and speed lines rushing back past
// it. All of it is in the 3D view, so it never covers or dims the interface.
#include "engine/base/Math.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {

// Builds the effect under `car`, hidden, for a body of `size` (width x, chassis height y,
// length z) whose chassis starts `floor` above the car's origin and whose roof is at `roof`.
eng::GameObject* BuildCarBoostEffect(eng::Scene& s, eng::GameObject& car, const eng::Vec3& size, float floor,
                                     float roof);

}  // namespace game
