/*
 * Time grows every frame, but yaw grows only by whole reference ticks.
 */
#include "game/props/Rotator.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"

namespace game {

void Rotator::OnUpdate() {
    const float dt = eng::Time::DeltaTime();
    time += dt;
    const int n = ticks_.Advance(dt);
    float yaw = transform().EulerAngles().y;
    // Ticks in one frame share one curve value. The default curve and speed give 2 degrees a tick,
    // 120 a second.
    for (int i = 0; i < n; ++i) yaw += curve.Evaluate(time) * speed;
    transform().SetEulerAngles({0, yaw, 0});
}

void Rotator::Describe(eng::ClassInfo<Rotator>& c) {
    c.Field("speed", &Rotator::speed).Field("time", &Rotator::time);
}

}  // namespace game
