// The reset button comes up when the player's car is stuck — pinned with the gas held, or on its
// side or roof — and never while it drives; pressing it puts the car back without a life lost.
#include "tests/scenarios/StuntLevelFixture.h"

#include <cmath>

#include "engine/systems/input/Input.h"
#include "engine/systems/ui/Button.h"
#include "game/stunt/StuckWatch.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/CarController.h"

using namespace game;

namespace {
StuckWatch* Watch(StuntLevel& lv) { return lv.gm->gameObject().GetComponent<StuckWatch>(); }
}  // namespace

TEST(StuckWatch, ShowsTheResetButtonWhenTheCarIsStuckAndNeverWhileItDrives) {
    struct Case {
        const char* what;
        eng::Vec3 offset;  // from the start pose
        eng::Vec3 euler;
        bool gas;
        double within;      // seconds by which the button shows; 0: it must not show in 4 s
        bool wedged = false;  // held from turning, as a car hung on something it cannot swing off
    };
    const Case cases[] = {
        {"wedged nose against the rail, gas held", {2.4f, 0, 10}, {0, 90, 0}, true, 4.0, true},
        {"on its roof", {0, 1.5f, 10}, {0, 0, 180}, false, 2.5},
        {"on its side against the rail", {-3.9f, 1.0f, 10}, {0, 0, 90}, false, 2.5},
        {"standing still without gas", {0, 0, 10}, {0, 0, 0}, false, 0},
        {"driving down the road", {0, 0, 0}, {0, 0, 0}, true, 0},
        // Nose square on against the rail, it swings round along it and drives on.
        {"nose against the rail, gas held", {2.4f, 0, 10}, {0, 90, 0}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StuntLevel lv(0);
        StuckWatch* watch = Watch(lv);
        ASSERT_NE(watch, nullptr);
        ASSERT_TRUE(watch->ResetButton);
        lv.Teleport(lv.CarPosition() + c.offset, c.euler);
        if (c.wedged) game::PlayerCar::Body()->SetConstraints(eng::RigidbodyConstraints::FreezeRotation);
        eng::Input::SetDrive(eng::DriveControl::Gas, c.gas);
        const bool shown = lv.RunUntil([&] { return lv.Shown(watch->ResetButton); }, c.within > 0 ? c.within : 4.0);
        eng::Input::ReleaseAll();
        EXPECT_EQ(shown, c.within > 0);
        EXPECT_EQ(lv.gm->_chances, 4);
    }
}

TEST(StuckWatch, ResettingAStuckCarCostsNoLifeAndPutsTheButtonAway) {
    StuntLevel lv(0);
    StuckWatch* watch = Watch(lv);
    const eng::Vec3 start = lv.CarPosition();
    lv.Teleport(start + eng::Vec3(0, 1.5f, 30), {0, 0, 180});
    ASSERT_TRUE(lv.RunUntil([&] { return lv.Shown(watch->ResetButton); }, 2.5));
    const eng::Vec3 there = lv.CarPosition();
    ASSERT_TRUE(watch->ResetButton->GetComponent<eng::Button>()->Click());
    lv.Run(1.0);
    EXPECT_FALSE(lv.Shown(watch->ResetButton));
    EXPECT_EQ(lv.gm->_chances, 4);
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
    // Back on the road where it lay, upright and facing on along the course: not at the start.
    EXPECT_LT(std::abs(lv.CarPosition().x - start.x), 1.0f) << "on the course's line";
    EXPECT_LT(std::abs(lv.CarPosition().z - there.z), 1.5f) << "where it lay, not back at the start";
    EXPECT_GT(lv.Car().transform().Up().y, 0.95f);
    EXPECT_GT(lv.Car().transform().Forward().z, 0.95f) << "facing on along the road";
}

TEST(StuckWatch, ACarLeftStuckIsPutBackOnTheRoadByItself) {
    struct Case {
        const char* what;
        eng::Vec3 offset, euler;
        bool gas, wedged;
    };
    const Case cases[] = {
        {"on its roof, nobody pressing reset", {0, 1.5f, 30}, {0, 0, 180}, false, false},
        {"wedged against the rail with the gas held", {2.4f, 0, 30}, {0, 90, 0}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StuntLevel lv(0);
        StuckWatch* watch = Watch(lv);
        const eng::Vec3 start = lv.CarPosition();
        lv.Teleport(start + c.offset, c.euler);
        if (c.wedged) game::PlayerCar::Body()->SetConstraints(eng::RigidbodyConstraints::FreezeRotation);
        eng::Input::SetDrive(eng::DriveControl::Gas, c.gas);
        // Stuck for the watch's time and its recovery time, and the car is on its wheels again.
        eng::Vec3 there = lv.CarPosition();  // where it stood stuck, the frame before it was put back
        const bool righted = lv.RunUntil([&] {
            if (watch->Recoveries() > 0) return true;
            there = lv.CarPosition();
            return false;
        }, 6.0);
        eng::Input::ReleaseAll();
        ASSERT_TRUE(righted);
        if (c.wedged) game::PlayerCar::Body()->SetConstraints(eng::RigidbodyConstraints::None);
        lv.Run(0.5);
        EXPECT_GT(lv.Car().transform().Up().y, 0.95f);
        EXPECT_LT(std::abs(lv.CarPosition().x - start.x), 1.5f) << "on the course's line";
        EXPECT_LT(std::abs(lv.CarPosition().z - there.z), 1.5f) << "where it was stuck";
        EXPECT_EQ(lv.gm->_chances, 4);
    }
}
