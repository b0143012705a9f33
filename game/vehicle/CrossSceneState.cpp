#include "game/vehicle/CrossSceneState.h"

#include "game/state/RunState.h"
#include "game/vehicle/CarLooks.h"
#include "vehiclekit/ControlSettings.h"

namespace game {

void CrossSceneState::Reset() {
    CurrentRun() = RunState{};

    // The shared car materials stay (the cars of a loaded scene draw with them); only the colours
    // the garage gave them go back to the factory's.
    RimMaterial()->color = DefaultRimColor();
    GlassMaterial()->color = DefaultGlassColor();

    // The control scheme the player picked lasts the whole run.
    vk::ControlSettings::Reset();
}

}  // namespace game
