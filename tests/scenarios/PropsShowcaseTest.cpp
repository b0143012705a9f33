// The props showcase driven from end to end by the computer driver: the car is let go by the
// carrier start light, passes every prop on the road (the slide-in bridge rises under it) and
// reaches the end of the road without falling.
#include <gtest/gtest.h>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "game/props/Crack.h"
#include "game/props/FireCar.h"
#include "game/props/MovePosition.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/PropsShowcase.h"
#include "game/state/RunState.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/WaypointContainer.h"

using namespace game;

TEST(PropsShowcase, TheComputerDriverTakesTheCarPastEveryPropToTheEnd) {
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    CurrentRun().menu.CurrentMode = 0;
    eng::Prefs::OpenInMemory();
    game::InstallBuildList(engine.Scenes());
    ASSERT_TRUE(engine.Scenes().LoadNow("PropsShowcase"));
    engine.Frame(1 / 60.f);
    StuntCarController* car = StuntCarController::Player();
    ASSERT_NE(car, nullptr);
    eng::Scene& scene = *engine.Scenes().Active();
    auto* route = scene.Find("ShowcaseRoute")->GetComponent<vk::WaypointContainer>();
    auto* driver = car->gameObject().AddComponent<vk::AIDriver>();
    driver->useRays = false;
    driver->SetRoute(route);
    driver->canDrive = true;

    // Held in the cradle until the lamps go green at 3 s.
    engine.RunFor(2.5);
    EXPECT_NE(car->transform().Parent(), nullptr);
    float lowest = 1e9f;
    double t = 2.5;
    for (; t < 90 && car->transform().Position().z < game::PropsShowcase::kRoadEndZ - 40; t += 1 / 60.0) {
        engine.Frame(1 / 60.f);
        lowest = std::min(lowest, car->transform().Position().y);
    }
    EXPECT_EQ(car->transform().Parent(), nullptr);
    EXPECT_GT(car->transform().Position().z, game::PropsShowcase::kRoadEndZ - 40) << "after " << t << " s";
    EXPECT_GT(lowest, -2.0f) << "the car fell off the road";
    EXPECT_LT(std::abs(car->transform().Position().x), 4.0f);
    // The props on the way acted: the bridge rose into its gap, the cannon kept firing.
    auto* bridge = scene.Find("SlideInBridge(Clone)")->GetComponent<MovePosition>();
    EXPECT_TRUE(bridge->isTrigger);
    EXPECT_NEAR(bridge->targetObject->transform().LocalPosition().y, 0, 1e-3f);
    EXPECT_TRUE(scene.Find("StartLight(Clone)")->GetComponent<FireCar>()->rigid);
}
