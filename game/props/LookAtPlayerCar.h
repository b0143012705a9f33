#pragma once
// Points the `lookAt` on its object at the player's car when it first runs: a level file cannot
// name the car, which is made when the level starts.
#include "engine/scene/Component.h"
#include "game/props/PropTargets.h"
#include "game/state/lookAt.h"

namespace game {

class LookAtPlayerCar : public eng::Component {
public:
    void OnStart() override {
        if (auto* l = GetComponent<lookAt>(); l && !l->target) l->target = PropTargets::PlayerCar();
    }
};

}  // namespace game
