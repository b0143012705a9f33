// The reset button comes up when the player's car is stuck — pinned with the gas held, or on its
// side or roof — and never while it drives; pressing it puts the car back without a life lost.
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/systems/input/Input.h"
#include "engine/systems/ui/Button.h"
#include "game/stunt/StuckWatch.h"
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
    };
    const Case cases[] = {
        {"nose against the rail, gas held", {2.4f, 0, 10}, {0, 90, 0}, true, 4.0},
        {"on its roof", {0, 1.5f, 10}, {0, 0, 180}, false, 2.5},
        {"on its side against the rail", {-3.9f, 1.0f, 10}, {0, 0, 90}, false, 2.5},
        {"standing still without gas", {0, 0, 10}, {0, 0, 0}, false, 0},
        {"driving down the road", {0, 0, 0}, {0, 0, 0}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StuntLevel lv(0);
        StuckWatch* watch = Watch(lv);
        ASSERT_NE(watch, nullptr);
        ASSERT_TRUE(watch->ResetButton);
        lv.Teleport(lv.CarPosition() + c.offset, c.euler);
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
    ASSERT_TRUE(watch->ResetButton->GetComponent<eng::Button>()->Click());
    lv.Run(1.0);
    EXPECT_FALSE(lv.Shown(watch->ResetButton));
    EXPECT_EQ(lv.gm->_chances, 4);
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
    EXPECT_LT(glm::length(lv.CarPosition() - start), 2.0f) << "back at the start, upright";
    EXPECT_GT(lv.Car().transform().Up().y, 0.95f);
}
