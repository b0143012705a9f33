#pragma once
// On the player's car: inside a volume tagged "DeactivateSpwanBtn" the respawn and pause buttons
// stop responding; leaving it gives them back.
#include "engine/scene/Component.h"

namespace game {

class ShowPosition : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace game
