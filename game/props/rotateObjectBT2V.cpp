/*
 * Turns a part back and forth by counting ticks, with isRotate as the gate that lets ticks
 * through. Tick sets the angle and starts a pause at either end; the rotate sequence closes the
 * gate, waits and opens it again. The count stands still during a pause, so the motion resumes
 * from the angle it stopped at.
 */
#include "game/props/rotateObjectBT2V.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"

namespace game {

void rotateObjectBT2V::OnStart() {
    // Both branches set isRotate, so a value it had before the first run has no effect.
    if (_StartDelay > 0) {
        isRotate = false;
        StartSequence(_wait());
    } else {
        isRotate = true;
    }
}

eng::Sequence rotateObjectBT2V::_wait() {
    co_await eng::Wait(_StartDelay);
    isRotate = true;
}

eng::Sequence rotateObjectBT2V::rotate(float stay) {
    isRotate = false;
    co_await eng::Wait(stay);
    // The end flags are cleared only after the wait, so the same end cannot start a second pause
    // meanwhile.
    isMin = false;
    isRotate = true;
    isMax = false;
}

void rotateObjectBT2V::OnUpdate() {
    const int n = ticks_.Advance(eng::Time::DeltaTime());
    // The gate is tested before each tick, so a pause begun in this loop drops the frame's
    // remaining ticks.
    for (int i = 0; i < n && isRotate; ++i) Tick();
}

void rotateObjectBT2V::Tick() {
    timer += 1;
    // With speed 1 and MaxValue 90, tick 90 gives 90, tick 91 gives 89 and tick 180 gives 0.
    PinPongValue = eng::math::PingPong(timer * speed, MaxValue);
    const eng::Vec3 now = transform().EulerAngles();
    const bool zero = Set_All_Others_ToZero;
    if (xAxis) temp = {PinPongValue, zero ? 0 : now.y, zero ? 0 : now.z};
    else if (yAxis) temp = {zero ? 0 : now.x, PinPongValue, zero ? 0 : now.z};
    else temp = {zero ? 0 : now.x, zero ? 0 : now.y, PinPongValue};
    transform().SetEulerAngles(temp);
    if (PinPongValue >= MaxValue && !isMax) {
        isMax = true;
        StartSequence(rotate(StayTimeAtMax));
    }
    if (PinPongValue <= MinValue && !isMin) {
        isMin = true;
        StartSequence(rotate(StayTimeAtMin));
    }
}

void rotateObjectBT2V::Describe(eng::ClassInfo<rotateObjectBT2V>& c) {
    c.Field("speed", &rotateObjectBT2V::speed)
        .Field("MaxValue", &rotateObjectBT2V::MaxValue)
        .Field("MinValue", &rotateObjectBT2V::MinValue)
        .Field("StayTimeAtMax", &rotateObjectBT2V::StayTimeAtMax)
        .Field("StayTimeAtMin", &rotateObjectBT2V::StayTimeAtMin)
        .Field("xAxis", &rotateObjectBT2V::xAxis)
        .Field("yAxis", &rotateObjectBT2V::yAxis)
        .Field("zAxis", &rotateObjectBT2V::zAxis)
        .Field("Set_All_Others_ToZero", &rotateObjectBT2V::Set_All_Others_ToZero)
        .Field("_StartDelay", &rotateObjectBT2V::_StartDelay)
        .Field("isRotate", &rotateObjectBT2V::isRotate)
        .Field("timer", &rotateObjectBT2V::timer)
        .Field("PinPongValue", &rotateObjectBT2V::PinPongValue);
}

}  // namespace game
