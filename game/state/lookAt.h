#pragma once
// Turns its object to face `target` every frame, with the world's up as up: a small shared
// component of the garage camera, the level props and the effects.
#include "engine/scene/Component.h"

namespace game {

class lookAt : public eng::Component {
public:
    eng::Ref<eng::GameObject> target;

    void OnUpdate() override {
        if (target) transform().LookAt(target->transform().Position(), eng::math::kUp);
    }

    static void Describe(eng::ClassInfo<lookAt>& c);
};

}  // namespace game
