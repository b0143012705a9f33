#pragma once
// Moves a kinematic platform to and fro along one axis: offset = amplitude × sin(2π t / period).
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class PlatformMover : public eng::Component {
public:
    eng::Vec3 axis{1, 0, 0};
    float amplitude = 3;
    float period = 6;

    void OnStart() override { origin_ = transform().Position(); }
    void OnPhysicsStep() override;

    static void Describe(eng::ClassInfo<PlatformMover>& c);

private:
    eng::Vec3 origin_{0};
    double time_ = 0;
};

}  // namespace game
