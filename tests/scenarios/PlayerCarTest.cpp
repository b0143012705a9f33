// Every play scene names the player's car in one place: the car its level controller spawned,
// with the roster index it was spawned from, live and driven. The answer goes with the car.
#include <gtest/gtest.h>

#include <functional>

#include "engine/systems/storage/Prefs.h"
#include "game/state/SaveKeys.h"
#include "game/vehicle/PlayerCar.h"
#include "tests/scenarios/FreeDriveFixture.h"
#include "tests/scenarios/RaceFixture.h"
#include "tests/scenarios/StuntLevelFixture.h"
#include "vehiclekit/CarController.h"

namespace {

// What a play scene says about its car while it runs.
void ExpectPublished(game::GameManager* gm, int car) {
    ASSERT_NE(gm, nullptr);
    eng::GameObject* published = game::PlayerCar::Object();
    ASSERT_NE(published, nullptr);
    EXPECT_EQ(published, gm->Player.Get()) << "the car the level controller drives";
    EXPECT_TRUE(published->ActiveInHierarchy()) << "the spawned car, not its template";
    EXPECT_TRUE(published->CompareTag("Player"));
    EXPECT_EQ(game::PlayerCar::Index(), car);
    EXPECT_EQ(game::PlayerCar::Vehicle(), published->GetComponent<vk::CarController>());
    EXPECT_NE(game::PlayerCar::Body(), nullptr);
}

}  // namespace

TEST(PlayerCar, EachPlayScenePublishesTheCarItSpawnedAndTheAnswerGoesWithTheScene) {
    struct Case {
        const char* scene;
        int car;
        std::function<void(int car)> play;
    } cases[] = {
        {"GamePlay", 2,
         [](int car) {
             StuntLevel lv(3, nullptr, [car] { eng::Prefs::SetInt(game::SaveKeys::CurrentVehicle, car); });
             ExpectPublished(lv.gm, car);
         }},
        {"GamePlay_Multiplayer", 1,
         [](int car) {
             Race r(41, car);
             ExpectPublished(r.gm, car);
         }},
        {"GamePlay_FreeDrive", 3,
         [](int car) {
             FreeDrive f(car);
             ExpectPublished(f.gm, car);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        c.play(c.car);
        EXPECT_EQ(game::PlayerCar::Object(), nullptr) << "the scene is gone, and its car with it";
        EXPECT_EQ(game::PlayerCar::Vehicle(), nullptr);
        EXPECT_EQ(game::PlayerCar::Body(), nullptr);
    }
}
