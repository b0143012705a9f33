/*
 * Moves the part in whole reference ticks, working out its position from timer rather than from
 * where it is. isResume gates the ticks: the start delay and the end pauses clear it, and their
 * sequences set it again.
 */
#include "game/props/ToandFro_Motion.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"

namespace game {

void ToandFro_Motion::OnStart() {
    // Only y and z are used later; x is replaced, so the slide starts from local 0.
    temp = transform().LocalPosition();
    if (SatrtDelay == 0) {
        isResume = true;
    } else {
        isResume = false;
        StartSequence(_SatrtDelay());
    }
}

eng::Sequence ToandFro_Motion::_SatrtDelay() {
    co_await eng::Wait(SatrtDelay);
    SatrtDelay = 0;
    isResume = true;
    ticks_.Reset();
}

eng::Sequence ToandFro_Motion::rotate() {
    isResume = false;
    co_await eng::Wait(StayTime);
    isResume = true;
    ticks_.Reset();
}

void ToandFro_Motion::OnUpdate() {
    // Called during pauses too, so waiting time is used up and does not come back as a jump.
    const int n = ticks_.Advance(eng::Time::DeltaTime());
    for (int i = 0; i < n && isResume; ++i) Tick();
}

void ToandFro_Motion::Tick() {
    timer += 1;
    // Folds the growing phase back: with a limit of 5, a phase of 6 gives 4.
    Value = eng::math::PingPong(timer * SpeedValue, PingPong_value);
    transform().SetLocalPosition({isNegative ? -Value : Value, temp.y, temp.z});
    if (Value == 0 || Value >= PingPong_value || Value <= -PingPong_value) StartSequence(rotate());
}

void ToandFro_Motion::Describe(eng::ClassInfo<ToandFro_Motion>& c) {
    c.Field("SpeedValue", &ToandFro_Motion::SpeedValue)
        .Field("PingPong_value", &ToandFro_Motion::PingPong_value)
        .Field("StayTime", &ToandFro_Motion::StayTime)
        .Field("SatrtDelay", &ToandFro_Motion::SatrtDelay)
        .Field("isNegative", &ToandFro_Motion::isNegative)
        .Field("timer", &ToandFro_Motion::timer)
        .Field("Value", &ToandFro_Motion::Value)
        .Field("isResume", &ToandFro_Motion::isResume);
}

}  // namespace game
