// One reset for every value that outlives a scene, and the guard that runs it on the way in and
// on the way out of a test.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/state/ShowToast.h"
#include "game/ads/adsManager.h"
#include "game/garage/GarageExit.h"
#include "game/garage/carSelection.h"
#include "game/garage/garageManager.h"
#include "game/menu/menu_manager.h"
#include "game/scenes/FreeDriveBuild.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/RaceBuild.h"
#include "game/state/CrossSceneState.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/CarLooks.h"
#include "vehiclekit/ControlSettings.h"

using namespace game;

using game::CrossSceneState;

namespace {

// Each value as a run leaves it, and whether it is back at its program-start value.
struct Value {
    // Goes into the failure messages, and into the trace of the guard test, so that a failing row
    // can be told from the others in the shared loops.
    const char* name;
    // Must leave the value different from its program start; setting the start value again would
    // make the row prove nothing.
    std::function<void()> dirty;
    // Reads the live value at each call and captures nothing, so the same row can be asked before
    // and after a reset.
    std::function<bool()> atStart;
};

// The table is a function-local static: it is built at the first call and then shared by both
// tests, which walk it in the same order. The tests know of no value outside it, so one newly
// added to the reset is checked only once it has a row here.
const std::vector<Value>& Values() {
    static const std::vector<Value> values = {
        {"menu mode", [] { menu_manager::CurrentMode = 3; }, [] { return menu_manager::CurrentMode == 0; }},
        {"menu level", [] { menu_manager::CurrentLevel = 41; }, [] { return menu_manager::CurrentLevel == 0; }},
        {"career 2 frontier", [] { menu_manager::currentlevelMode2 = 27; },
         [] { return menu_manager::currentlevelMode2 == 0; }},
        {"race frontier", [] { menu_manager::currentLevelMode3 = 44; },
         [] { return menu_manager::currentLevelMode3 == 0; }},
        {"try for free", [] { menu_manager::TryFree = true; }, [] { return !menu_manager::TryFree; }},
        {"reward type", [] { menu_manager::Reward_type = "skipLevel"; },
         [] { return menu_manager::Reward_type.empty(); }},
        {"splash shown once", [] { menu_manager::canShowSplash = false; },
         [] { return menu_manager::canShowSplash; }},
        {"free drive's Home", [] { menu_manager::FreeDriveMovingBack() = true; },
         [] { return !menu_manager::FreeDriveMovingBack(); }},
        {"stunt Home", [] { GameManager::isMovingBack = true; }, [] { return !GameManager::isMovingBack; }},
        {"level playing", [] { GameManager::Current_Level = 12; }, [] { return GameManager::Current_Level == 0; }},
        {"intro skipped", [] { game::GamePlayOptions::skipIntro = true; },
         [] { return !game::GamePlayOptions::skipIntro; }},
        {"intro chosen", [] { game::GamePlayOptions::intro = 2; }, [] { return game::GamePlayOptions::intro == -1; }},
        {"race autopilot", [] { game::RaceOptions::autopilot = true; }, [] { return !game::RaceOptions::autopilot; }},
        {"free-drive autopilot", [] { game::FreeDriveOptions::autopilot = true; },
         [] { return !game::FreeDriveOptions::autopilot; }},
        {"garage car shown", [] { carSelection::CurrentVehicle = 4; }, [] { return carSelection::CurrentVehicle == 0; }},
        {"garage spoiler", [] { carSelection::_currentSpoiler = 2; }, [] { return carSelection::_currentSpoiler == 0; }},
        {"menu garage car", [] { garageManager::CurrentVehicle = 3; }, [] { return garageManager::CurrentVehicle == 0; }},
        {"garage exit", [] { GarageExit::toMenuGarage = true; }, [] { return !GarageExit::toMenuGarage; }},
        {"rim colour", [] { game::RimMaterial()->color = {1, 0, 0, 1}; },
         [] { return game::RimMaterial()->color == game::DefaultRimColor(); }},
        {"game start logged", [] { adsManager::gameStartedLogged = true; }, [] { return !adsManager::gameStartedLogged; }},
        {"menu reward handler", [] { adsManager::MenuRewardHandler = [] {}; },
         [] { return !adsManager::MenuRewardHandler; }},
        {"last toast", [] { ShowToast::toastString = "Video is not Ready yet"; },
         [] { return ShowToast::toastString.empty(); }},
        {"control scheme", [] { vk::ControlSettings::SetScheme(vk::ControlSettings::kSteeringWheel); },
         [] { return vk::ControlSettings::Scheme() == vk::ControlSettings::kTouchButtons; }},
    };
    return values;
}

}  // namespace

// All rows are dirtied before the reset runs, so one call has to put the whole table back. The
// menu level, for example, goes to 41 and must read 0 again.
TEST(CrossSceneState, ResetPutsEveryValueBackToItsProgramStart) {
    for (const Value& v : Values()) v.dirty();
    // Guards the table itself: without this pass a row whose dirty step has no effect would go
    // through the last loop even if the reset forgot its value. It also shows that no later row
    // undid an earlier one.
    for (const Value& v : Values()) EXPECT_FALSE(v.atStart()) << v.name << ": the case must dirty it";
    CrossSceneState::Reset();
    for (const Value& v : Values()) EXPECT_TRUE(v.atStart()) << v.name;
}

// Takes the rows one at a time, so that each value is seen through a whole guard lifetime: dirty,
// clean on entry, dirty again, clean on exit.
TEST(CrossSceneState, AGuardResetsOnTheWayInAndOnTheWayOutEvenWhenItsScopeEndsEarly) {
    for (const Value& v : Values()) {
        SCOPED_TRACE(v.name);
        // Dirtied before the guard exists, so the check on the way in can pass only if the guard's
        // constructor resets.
        v.dirty();
        // The lambda gives the guard a scope of its own. Its return leaves only the lambda, so the
        // guard is destroyed there and the test goes on to the check below.
        [&] {
            CrossSceneState::Guard guard;
            EXPECT_TRUE(v.atStart()) << "on the way in";
            // Dirtied a second time while the guard is alive; otherwise the value would still be
            // clean from the way in, and the last check would say nothing about the destructor.
            v.dirty();
            return;  // as a failed ASSERT leaves a test body
        }();
        EXPECT_TRUE(v.atStart()) << "on the way out";
    }
}
