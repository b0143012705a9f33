#pragma once
// The speed lines round a car burning nitro: each child of this object is a streak that rushes
// back past the car, in the car's own frame, from `front` to `back`, and comes round to the front
// again at another place on an oval round the car's long axis. They move only while the boost
// effect that holds them is shown, so they are on exactly while the nitro burns.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class NitroStreaks : public eng::Component {
public:
    float speed = 34;                // m/s backward, the slowest streak a third faster
    float front = 2.5f, back = -8;   // where a streak's centre starts and ends, along the car
    eng::Vec2 radius{1.45f, 0.85f};  // half-width and half-height of the oval the streaks run on
    float centreHeight = 0.8f;       // the oval's centre above the car's origin

    // Lays every streak on the oval at its own angle and its own place along the run.
    void Scatter();
    void OnEnable() override { Scatter(); }
    void OnUpdate() override;
    // Moves every streak `dt` seconds on (wrapping round to the front).
    void Advance(float dt);

    static void Describe(eng::ClassInfo<NitroStreaks>& c);

private:
    eng::Vec3 OnOval(float angle, float z) const;
};

}  // namespace game
