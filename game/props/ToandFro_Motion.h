#pragma once
// A part sliding to and fro along its local x axis between 0 and `PingPong_value` (or
// -`PingPong_value` with `isNegative`), pausing `StayTime` seconds whenever its phase lands on an
// end. The phase grows by `SpeedValue` per tick of the 60 Hz reference clock (ReferenceTicks).
#include "engine/scene/Component.h"
#include "game/props/ReferenceTicks.h"

namespace game {

class ToandFro_Motion : public eng::Component {
public:
    float SpeedValue = 0.1f;
    float PingPong_value = 5;
    float StayTime = 1;
    float SatrtDelay = 0;
    bool isNegative = false;
    eng::Vec3 temp{0};
    float timer = 0;
    float Value = 0;
    bool isResume = false;

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(eng::ClassInfo<ToandFro_Motion>& c);

private:
    eng::Sequence _SatrtDelay();
    eng::Sequence rotate();
    void Tick();
    ReferenceTicks ticks_;
};

}  // namespace game
