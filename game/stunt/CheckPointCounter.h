#pragma once
// The swinging bar of a checkpoint gate: once the player passes, the bar (the gate's second child)
// turns down by `speed` degrees per physics step until it leaves the 0-180 range.
#include "engine/scene/Component.h"

class CheckPointCounter : public eng::Component {
public:
    eng::Ref<eng::GameObject> _counter;  // the transform of the gate's second child
    float speed = 3;
    bool _isTrigger = false;

    void OnStart() override;
    void OnTriggerEnter(eng::Collider& other) override;

    static void Describe(eng::ClassInfo<CheckPointCounter>& c);

private:
    eng::Sequence Swing();
};
