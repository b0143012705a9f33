#pragma once
// Orbits its object around `target`'s position: every frame it turns about the world up axis
// through that point by `speed` × Δt degrees.
#include "engine/scene/Component.h"

namespace game {

class rotateAround : public eng::Component {
public:
    eng::Ref<eng::GameObject> target;
    float speed = 30;

    void OnUpdate() override;

    static void Describe(eng::ClassInfo<rotateAround>& c);
};

}  // namespace game
