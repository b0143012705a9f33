/*
 * Polls the race controller and the player's car each frame to take two one-time steps: press the
 * start button, and give the car a driver that follows the level's route. Each step has its own
 * flag, set once it is done, and nothing happens while the controller or the car is missing.
 */
#include "game/race/RaceAutopilot.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RaceStartPanelController.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/WaypointContainer.h"

namespace game {

void RaceAutopilot::OnUpdate() {
    MultiplayerModeController* race = MultiplayerModeController::Instance.Get();
    eng::GameObject* player = PlayerCar::Object();
    if (!race || !player) return;
    // The press waits for the button itself to be active, not just for the panel to exist.
    if (!pressedStart && race->selectPlayersPanel) {
        auto* panel = race->selectPlayersPanel->GetComponent<RaceStartPanelController>();
        if (panel && panel->start && panel->start->ActiveInHierarchy()) {
            race->OnStartRaceBtn();
            pressedStart = true;
        }
    }
    if (engaged || !race->multiplayer) return;
    // The level is range-checked before it indexes the routes. Without a route, engaged stays
    // false and the next frame tries again.
    vk::WaypointContainer* route = race->currentLevel >= 0 && race->currentLevel < int(race->waypointContainers.size())
                                       ? race->waypointContainers[race->currentLevel].Get()
                                       : nullptr;
    if (!route) return;
    auto* driver = player->GetComponent<vk::AIDriver>();
    // A driver already on the car is reused, so the car does not end up with two.
    if (!driver) driver = player->AddComponent<vk::AIDriver>();
    driver->useRays = false;
    driver->speedFactor = pace;
    driver->SetRoute(route);
    driver->canDrive = true;
    engaged = true;
}

void RaceAutopilot::Describe(eng::ClassInfo<RaceAutopilot>& c) {
    c.Field("pressedStart", &RaceAutopilot::pressedStart);
    c.Field("engaged", &RaceAutopilot::engaged);
    c.Field("pace", &RaceAutopilot::pace);
}

}  // namespace game
