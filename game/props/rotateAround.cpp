/*
 * Carries the object around a target, scaling the turn by frame time so the orbit speed does not
 * depend on frame rate; without a target it stays put.
 */
#include "game/props/rotateAround.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"

namespace game {

void rotateAround::OnUpdate() {
    if (!target) return;
    transform().RotateAround(target->transform().Position(), eng::math::kUp, speed * eng::Time::DeltaTime());
}

void rotateAround::Describe(eng::ClassInfo<rotateAround>& c) {
    c.Field("target", &rotateAround::target).Field("speed", &rotateAround::speed);
}

}  // namespace game
