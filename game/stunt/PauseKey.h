#pragma once
// Escape (or the gamepad's back button, through the same key) pauses a level that is being
// played and resumes it from the pause panel, as the pause and resume buttons do.
#include "engine/scene/Component.h"

namespace game {

class PauseKey : public eng::Component {
public:
    void OnUpdate() override;
};

}  // namespace game
