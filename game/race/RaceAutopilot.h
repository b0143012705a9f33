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
    float pace = 1.0f;  // the driver aims at this times the route's speeds

    void OnUpdate() override;

    static void Describe(eng::ClassInfo<RaceAutopilot>& c);
};

}  // namespace game
