#pragma once
// A gas zone: while the player's car is inside, the throttle is held for it.
#include "engine/scene/Component.h"

namespace game {

class GasInput : public eng::Component {
public:
    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace game
