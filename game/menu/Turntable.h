#pragma once
// Turntable: turns its object about the vertical axis at a steady rate (the garage's platter).
#include "engine/runtime/Time.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class Turntable : public eng::Component {
public:
    float degreesPerSecond = 18;

    void OnUpdate() override {
        eng::Vec3 e = transform().LocalEulerAngles();
        e.y += degreesPerSecond * eng::Time::DeltaTime();
        transform().SetLocalEulerAngles(e);
    }

    static void Describe(eng::ClassInfo<Turntable>& c);
};

}  // namespace game
