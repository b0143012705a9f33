#pragma once
// A blast body: whatever part of the player's car touches it, the car's root body is thrown away
// from the blast's centre (an explosion impulse of `Force` within `Radius`, lifted by `UpForce`).
#include "engine/scene/Component.h"

namespace game {

class FireExplodForce : public eng::Component {
public:
    float Radius = 35;
    float Force = 150;
    float UpForce = 100;

    void OnCollisionEnter(const eng::Collision& collision) override;

    static void Describe(eng::ClassInfo<FireExplodForce>& c);
};

}  // namespace game
