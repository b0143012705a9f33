#pragma once
// A road patch that drops away under the car: 0.2 s after the player's car first touches its
// trigger volume its body turns dynamic and falls; when it reaches the water it freezes
// (kinematic again) where it lies, turned to (0, -90, 0). It never rises back; a new touch after
// freezing drops it again from there.
#include "engine/scene/Component.h"

namespace eng { class Rigidbody; }

namespace game {

class patch_down : public eng::Component {
public:
    bool _isTrigger = false;
    eng::Ref<eng::Rigidbody> _rigid;

    void OnStart() override;
    void OnTriggerEnter(eng::Collider& other) override;

    static void Describe(eng::ClassInfo<patch_down>& c);

private:
    eng::Sequence _down();
};

}  // namespace game
