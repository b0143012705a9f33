#pragma once
// A cannon: after `_startDelay` seconds and then every `_FireTime` seconds it puts its ball back
// at the muzzle (`_terminal`, when set) and fires it with an impulse along the ball's own x axis,
// playing its animator's first state (the recoil and muzzle flash).
#include "engine/scene/Component.h"

namespace eng {
class Animator;
class Rigidbody;
class Transform;
}  // namespace eng

namespace game {

class CannonFire : public eng::Component {
public:
    eng::Ref<eng::GameObject> _FireBall;
    eng::Ref<eng::GameObject> _terminal;  // the muzzle (an object; its transform is used)
    float _force = 0;
    float _FireTime = 3;
    float _startDelay = 0;
    float _temp = 0;
    eng::Ref<eng::Rigidbody> rigid;
    eng::Ref<eng::Animator> _animator;

    void OnStart() override;

    static void Describe(eng::ClassInfo<CannonFire>& c);

private:
    eng::Sequence Fire();
    void _init();
    void ResetFire();
};

}  // namespace game
