#pragma once
// A part swinging about one world axis between 0 and `MaxValue` degrees, pausing `StayTimeAtMax`
// at the top and `StayTimeAtMin` once it is back at or below `MinValue`. The angle follows
// PingPong(ticks × `speed`, `MaxValue`), one tick per step of the 60 Hz reference clock. The axis
// is the first of x, y, z that is set (z when none is).
#include "engine/scene/Component.h"
#include "game/props/ReferenceTicks.h"

namespace game {

class rotateObjectBT2V : public eng::Component {
public:
    float speed = 1;
    float MaxValue = 90;
    float MinValue = 0;
    float StayTimeAtMax = 1;
    float StayTimeAtMin = 1;
    bool xAxis = false, yAxis = false, zAxis = false;
    bool Set_All_Others_ToZero = true;
    float _StartDelay = 0;
    bool isRotate = false, isMax = false, isMin = false;
    float timer = 0;
    float PinPongValue = 0;
    eng::Vec3 temp{0};

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(eng::ClassInfo<rotateObjectBT2V>& c);

private:
    eng::Sequence _wait();
    eng::Sequence rotate(float stay);
    void Tick();
    ReferenceTicks ticks_;
};

}  // namespace game
