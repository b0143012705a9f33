#pragma once
// Starts its object's animator `DelayTime` s (game time) after the object first runs, as a
// delayed call by name (it goes on while the object is hidden, unlike a timed sequence).
#include "engine/systems/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class startAnimation_delay : public eng::Component {
public:
    float DelayTime = 0;  // seconds

    void OnStart() override { Invoke("startAni", DelayTime); }
    void startAni() {
        if (auto* animator = GetComponent<eng::Animator>()) animator->SetEnabled(true);
    }

    static void Describe(eng::ClassInfo<startAnimation_delay>& c);
};

}  // namespace game
