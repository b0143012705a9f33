#pragma once
// The customizing garage's way home: after its Back has put up the loading panel, the main menu
// loads and reopens its own garage on the car that was shown here.
#include "engine/scene/Component.h"
#include "game/state/RunState.h"

namespace game {

class GarageExit : public eng::Component {
public:
    // Long enough for the loading panel to be seen.
    static constexpr float kDelay = 0.5f;
    // Raises CurrentRun().customizingGarage.toMenuGarage on the way out; the menu reads and lowers
    // it as it starts.

    void ToMenu();

    static void Describe(eng::ClassInfo<GarageExit>& c) { c.Method("ToMenu", &GarageExit::ToMenu); }
};

}  // namespace game
