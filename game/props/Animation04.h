#pragma once
// A carrier: when it first runs the player's car is attached to `Parent` and rides its animation;
// the animation's events release it (`SetParentNull`) and launch it (`AddForce`: an impulse of
// `_force` along the car's own forward axis).
#include "engine/scene/Component.h"

namespace game {

class Animation04 : public eng::Component {
public:
    eng::Ref<eng::GameObject> Parent;
    float _force = 0;

    void OnStart() override;
    void SetParentNull();
    void AddForce();

    static void Describe(eng::ClassInfo<Animation04>& c);
};

}  // namespace game
