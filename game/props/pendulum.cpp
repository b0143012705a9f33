/*
 * Swings an object with two sequences that hand over to each other: Min lowers the angle, starts
 * Max and ends, and Max does the reverse. OnStart sets _pendulum before starting Min because both
 * reach the angle through it.
 */
#include "game/props/pendulum.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"

namespace game {

void pendulum::OnStart() {
    _pendulum = &gameObject();
    StartSequence(Min(startDelay));
}

float pendulum::ZAngle() const { return _pendulum->transform().LocalEulerAngles().z; }

void pendulum::SetZAngle(float z) {
    eng::Vec3 e = _pendulum->transform().LocalEulerAngles();
    e.z = z;
    _pendulum->transform().SetLocalEulerAngles(e);
}

// Each half-swing aims one degree past its turning angle, so it always gets there.
eng::Sequence pendulum::Min(float time) {
    co_await eng::Wait(time);
    while (ZAngle() > MinPosAngle) {
        // At 60 degrees per second and a 0.02 s step this moves 1.2 degrees: from 120.5 toward 119
        // it gives 119.3, which ends the loop for a limit of 120.
        SetZAngle(eng::math::MoveTowards(ZAngle(), MinPosAngle - 1, eng::Time::FixedDeltaTime() * speed));
        co_await eng::NextPhysicsStep();
    }
    StartSequence(Max(0));
}

eng::Sequence pendulum::Max(float time) {
    co_await eng::Wait(time);
    while (ZAngle() < MaxPosAngle) {
        SetZAngle(eng::math::MoveTowards(ZAngle(), MaxPosAngle + 1, eng::Time::FixedDeltaTime() * speed));
        co_await eng::NextPhysicsStep();
    }
    StartSequence(Min(0));
}

void pendulum::Describe(eng::ClassInfo<pendulum>& c) {
    c.Field("startDelay", &pendulum::startDelay)
        .Field("speed", &pendulum::speed)
        .Field("MaxPosAngle", &pendulum::MaxPosAngle)
        .Field("MinPosAngle", &pendulum::MinPosAngle);
}

}  // namespace game
