/*
 * Begin runs once from OnStart: it waits, then enables the animator and sets its speed.
 */
#include "game/menu/staertAnimation.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/anim/Animator.h"

namespace game {

eng::Sequence staertAnimation::Begin() {
    co_await eng::Wait(Delay);
    // Looked up after the wait; an object without an animator is left alone.
    if (auto* animator = GetComponent<eng::Animator>()) {
        animator->SetEnabled(true);
        animator->speed = speed;
    }
}

void staertAnimation::Describe(eng::ClassInfo<staertAnimation>& c) {
    c.Field("Delay", &staertAnimation::Delay).Field("speed", &staertAnimation::speed);
}

}  // namespace game
