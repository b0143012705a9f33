#include "game/stunt/Autopilot.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/Button.h"
#include "game/stunt/StuckWatch.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/WaypointContainer.h"

namespace game {

void Autopilot::OnStart() { Engage(); }

void Autopilot::OnUpdate() {
    if (!engaged_) {
        Engage();
        return;
    }
    GameManager* gm = GameManager::Instance.Get();
    eng::GameObject* player = PlayerCar::Object();
    if (!gm || !player) return;
    // Further in one frame than any car drives: the car was placed somewhere else.
    constexpr float kTeleport = 15;
    const eng::Vec3 p = player->transform().Position();
    if (glm::length(p - lastPosition_) > kTeleport)
        if (auto* driver = player->GetComponent<vk::AIDriver>()) driver->ResetRoute();
    lastPosition_ = p;
    // Stuck for good (the stuck watch's reset button has been up a while, and backing out has
    // not freed the car): press reset, as a player would.
    auto* watch = gm->gameObject().GetComponent<StuckWatch>();
    stuckFor_ = (watch && watch->Stuck()) ? stuckFor_ + eng::Time::DeltaTime() : 0;
    if (stuckFor_ > kPressResetAfter && watch->ResetButton) {
        if (auto* b = watch->ResetButton->GetComponent<eng::Button>()) b->Click();
        stuckFor_ = 0;
    }
}

void Autopilot::Engage() {
    eng::GameObject* player = PlayerCar::Object();
    if (!player) return;
    vk::CarController* car = PlayerCar::Vehicle();
    if (!car) return;
    eng::GameObject* routeObj = gameObject().GetScene()->CreateObject("AutopilotRoute");
    auto* wc = routeObj->AddComponent<vk::WaypointContainer>();
    wc->closed = false;
    for (const Point& p : route) wc->AddWaypoint(p.position, p.speed);
    auto* driver = player->AddComponent<vk::AIDriver>();
    driver->useRays = false;
    driver->SetRoute(wc);
    driver->canDrive = true;
    engaged_ = true;
    lastPosition_ = player->transform().Position();
}

}  // namespace game
