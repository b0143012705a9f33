#pragma once
// Removes its object `DestroyTime` seconds after it first runs.
#include "engine/scene/Component.h"

namespace game {

class SelfDestory : public eng::Component {
public:
    float DestroyTime = 2;

    void OnStart() override { eng::Destroy(&gameObject(), DestroyTime); }

    static void Describe(eng::ClassInfo<SelfDestory>& c);
};

}  // namespace game
