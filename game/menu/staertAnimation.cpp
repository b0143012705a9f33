#include "game/menu/staertAnimation.h"

#include "engine/systems/anim/Animator.h"

eng::Sequence staertAnimation::Begin() {
    co_await eng::Wait(Delay);
    if (auto* animator = GetComponent<eng::Animator>()) {
        animator->SetEnabled(true);
        animator->speed = speed;
    }
}
