#pragma once
// A swinging pendulum: after `startDelay` seconds its local z angle (read back in [0, 360)) swings
// at `speed` degrees per second down to `MinPosAngle`, then up to `MaxPosAngle`, and so on, one
// physics step at a time. Both angles are in that read-back range, so a pendulum that hangs
// straight down is built turned by 180 degrees and swings between, say, 120 and 240.
#include "engine/scene/Component.h"

namespace game {

class pendulum : public eng::Component {
public:
    eng::Ref<eng::GameObject> _pendulum;  // its own object, taken when it first runs
    float startDelay = 0;
    float speed = 60;
    float MaxPosAngle = 240;
    float MinPosAngle = 120;

    void OnStart() override;

    static void Describe(eng::ClassInfo<pendulum>& c);

private:
    eng::Sequence Min(float time);
    eng::Sequence Max(float time);
    float ZAngle() const;
    void SetZAngle(float z);
};

}  // namespace game
