#pragma once
// The swinging boom of a checkpoint gate: once the player passes, the boom's hinge (the gate's
// second child) lowers its z angle by `speed` degrees per physics step until the angle leaves the
// 0-180 range. Which way that swings the boom is the gate's build (it opens upward).
#include "engine/scene/Component.h"

namespace game {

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

}  // namespace game
