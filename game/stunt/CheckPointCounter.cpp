/*
 * Opens a gate once: OnStart finds the hinge, the player's first contact sets the latch and starts
 * Swing, which turns the hinge step by step.
 */
#include "game/stunt/CheckPointCounter.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"

namespace game {

void CheckPointCounter::OnStart() {
    if (eng::Transform* parent = transform().Parent())
        if (eng::Transform* bar = parent->GetChild(1)) _counter = &bar->gameObject();
}

void CheckPointCounter::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || _isTrigger) return;
    _isTrigger = true;
    StartSequence(Swing());
}

eng::Sequence CheckPointCounter::Swing() {
    while (_counter) {
        eng::Transform& t = _counter->transform();
        eng::Vec3 e = t.LocalEulerAngles();
        // Both ends are tested because an angle below zero may read back as negative or as nearly
        // 360: from 90 at speed 3 the 31st step gives -3 or 357, and either ends the loop.
        if (e.z < 0 || e.z > 180) break;
        e.z -= speed;
        t.SetLocalEulerAngles(e);
        co_await eng::NextPhysicsStep();
    }
}

void CheckPointCounter::Describe(eng::ClassInfo<CheckPointCounter>& c) {
    c.Field("speed", &CheckPointCounter::speed);
    c.Field("_isTrigger", &CheckPointCounter::_isTrigger);
}

}  // namespace game
