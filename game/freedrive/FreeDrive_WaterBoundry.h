#pragma once
// The water of the free-drive map: the player's car falling in makes a splash where it fell,
// the camera stops following, and the free-drive controller puts the car back at the spawn
// point. Nothing else that touches the water matters.
#include "engine/scene/Component.h"

namespace game {

class FreeDrive_WaterBoundry : public eng::Component {
public:
    eng::Ref<eng::GameObject> waterSplash;  // the last splash made

    void OnTriggerEnter(eng::Collider& other) override;

    static void Describe(eng::ClassInfo<FreeDrive_WaterBoundry>& c);
};

}  // namespace game
