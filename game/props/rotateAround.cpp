#include "game/props/rotateAround.h"

#include "engine/runtime/Time.h"

void rotateAround::OnUpdate() {
    if (!target) return;
    transform().RotateAround(target->transform().Position(), eng::math::kUp, speed * eng::Time::DeltaTime());
}
