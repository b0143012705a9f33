#pragma once
// Marks the player's car among the colliders that leave a chunk's exit trigger: free drive puts
// one on every collider object of the car it spawns.
#include "engine/scene/Component.h"

namespace game {

class CarTag : public eng::Component {
public:
    static void Describe(eng::ClassInfo<CarTag>&) {}
};

}  // namespace game
