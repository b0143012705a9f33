/*
 * Gates a per-frame spin behind IsRotate, which is set at start or by a delayed sequence.
 */
#include "game/props/RotateObject.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"

namespace game {

void RotateObject::OnStart() {
    // The flag is not cleared for the delay, so an object with IsRotate already true spins during
    // it.
    if (StartDelay <= 0) IsRotate = true;
    else StartSequence(Start_Rotate());
}

eng::Sequence RotateObject::Start_Rotate() {
    co_await eng::Wait(StartDelay);
    IsRotate = true;
}

void RotateObject::OnUpdate() {
    if (!IsRotate) return;
    // Scaling by frame time keeps the rate steady: at speed 90, a 0.02 s frame turns 1.8 degrees.
    const float step = speed * eng::Time::DeltaTime();
    if (Xaxis) transform().Rotate({step, 0, 0});
    if (Yaxis) transform().Rotate({0, step, 0});
    if (Zaxis) transform().Rotate({0, 0, step});
}

void RotateObject::Describe(eng::ClassInfo<RotateObject>& c) {
    c.Field("Xaxis", &RotateObject::Xaxis)
        .Field("Yaxis", &RotateObject::Yaxis)
        .Field("Zaxis", &RotateObject::Zaxis)
        .Field("speed", &RotateObject::speed)
        .Field("StartDelay", &RotateObject::StartDelay)
        .Field("IsRotate", &RotateObject::IsRotate);
}

}  // namespace game
