#pragma once
// Automatic play of a race: presses the start button when it shows, and once the race is running
// hands the player's car to the computer driver on the race line, with the player's own car and
// top speed. For the level checker and for watching a race.
#include "engine/scene/Component.h"

namespace game {

class RaceAutopilot : public eng::Component {
public:
    bool pressedStart = false;
    bool engaged = false;

    void OnUpdate() override;

    static void Describe(eng::ClassInfo<RaceAutopilot>& c);
};

}  // namespace game
