#pragma once
// A yaw-only rotator: every tick of the 60 Hz reference clock its yaw grows by
// `curve`(time since it first ran) × `speed` degrees, and its pitch and roll are held at 0.
#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "game/props/ReferenceTicks.h"

namespace game {

class Rotator : public eng::Component {
public:
    eng::Curve curve = eng::Curve::Linear({{0, 1}, {1, 1}});
    float speed = 2;
    float time = 0;

    void OnUpdate() override;

    static void Describe(eng::ClassInfo<Rotator>& c);

private:
    ReferenceTicks ticks_;
};

}  // namespace game
