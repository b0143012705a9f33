// One reset for every value that outlives a scene, and the guard that runs it on the way in and
// on the way out of a test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/vehicle/CrossSceneState.h"
#include "game/ghost/GhostFile.h"
#include "game/state/RunState.h"
#include "game/vehicle/CarLooks.h"
#include "vehiclekit/ControlSettings.h"

using namespace game;

using game::CrossSceneState;

namespace {

// Each value as a run leaves it, and whether it is back at its program-start value.
struct Value {
    const char* name;
    // Has to leave a value that atStart rejects; otherwise the checks after a reset would pass
    // without anything having been reset.
    std::function<void()> dirty;
    std::function<bool()> atStart;
};

// The one list both tests run over, so a value that is to survive scene changes is covered by
// adding an entry here. The lambdas capture nothing and look the value up on each call, so they
// see the current state after a reset as well.
const std::vector<Value>& Values() {
    // Built on the first call, not at program start, and then shared. Start values are not all
    // zero or empty: canShowSplash starts true, the chosen intro at -1 and the control scheme at
    // touch buttons, so a reset that merely zeroed everything would fail.
    static const std::vector<Value> values = {
        {"menu mode", [] { CurrentRun().menu.CurrentMode = 3; }, [] { return CurrentRun().menu.CurrentMode == 0; }},
        {"menu level", [] { CurrentRun().menu.CurrentLevel = 41; }, [] { return CurrentRun().menu.CurrentLevel == 0; }},
        {"career 2 frontier", [] { CurrentRun().menu.currentlevelMode2 = 27; },
         [] { return CurrentRun().menu.currentlevelMode2 == 0; }},
        {"race frontier", [] { CurrentRun().menu.currentLevelMode3 = 44; },
         [] { return CurrentRun().menu.currentLevelMode3 == 0; }},
        {"try for free", [] { CurrentRun().menu.TryFree = true; }, [] { return !CurrentRun().menu.TryFree; }},
        {"reward type", [] { CurrentRun().menu.Reward_type = "skipLevel"; },
         [] { return CurrentRun().menu.Reward_type.empty(); }},
        {"splash shown once", [] { CurrentRun().menu.canShowSplash = false; },
         [] { return CurrentRun().menu.canShowSplash; }},
        {"free drive's Home", [] { CurrentRun().freeDrive.isMovingBack = true; },
         [] { return !CurrentRun().freeDrive.isMovingBack; }},
        {"stunt Home", [] { CurrentRun().level.isMovingBack = true; }, [] { return !CurrentRun().level.isMovingBack; }},
        {"level playing", [] { CurrentRun().level.Current_Level = 12; },
         [] { return CurrentRun().level.Current_Level == 0; }},
        {"intro skipped", [] { game::CurrentRun().launch.gamePlay.skipIntro = true; },
         [] { return !game::CurrentRun().launch.gamePlay.skipIntro; }},
        {"intro chosen", [] { game::CurrentRun().launch.gamePlay.intro = 2; },
         [] { return game::CurrentRun().launch.gamePlay.intro == -1; }},
        {"race autopilot", [] { game::CurrentRun().launch.race.autopilot = true; },
         [] { return !game::CurrentRun().launch.race.autopilot; }},
        {"free-drive autopilot", [] { game::CurrentRun().launch.freeDrive.autopilot = true; },
         [] { return !game::CurrentRun().launch.freeDrive.autopilot; }},
        {"garage car shown", [] { CurrentRun().customizingGarage.CurrentVehicle = 4; },
         [] { return CurrentRun().customizingGarage.CurrentVehicle == 0; }},
        {"garage spoiler", [] { CurrentRun().customizingGarage._currentSpoiler = 2; },
         [] { return CurrentRun().customizingGarage._currentSpoiler == 0; }},
        {"menu garage car", [] { CurrentRun().garageRoster.CurrentVehicle = 3; },
         [] { return CurrentRun().garageRoster.CurrentVehicle == 0; }},
        {"garage exit", [] { CurrentRun().customizingGarage.toMenuGarage = true; },
         [] { return !CurrentRun().customizingGarage.toMenuGarage; }},
        {"rim colour",
         [] {
             // The colour belongs to the material that RimMaterial() returns and is changed on it
             // directly, so the check sees this red only if both lambdas are handed the same
             // material. Red also has to differ from DefaultRimColor().
             game::RimMaterial()->color = {1, 0, 0, 1};
         },
         [] { return game::RimMaterial()->color == game::DefaultRimColor(); }},
        {"game start logged", [] { CurrentRun().ads.gameStartedLogged = true; },
         [] { return !CurrentRun().ads.gameStartedLogged; }},
        {"menu reward handler", [] { CurrentRun().ads.MenuRewardHandler = [] {}; },
         [] { return !CurrentRun().ads.MenuRewardHandler; }},
        {"ghost to race", [] { CurrentRun().ghosts.raceAgainst = std::make_shared<GhostRun>(); },
         [] { return !CurrentRun().ghosts.raceAgainst; }},
        {"run to replay", [] { CurrentRun().ghosts.watch = std::make_shared<GhostRun>(); },
         [] { return !CurrentRun().ghosts.watch; }},
        {"store notice said", [] { CurrentRun().notices.storeNotWritableShown = true; },
         [] { return !CurrentRun().notices.storeNotWritableShown; }},
        {"last toast", [] { CurrentRun().notices.toastString = "Video is not Ready yet"; },
         [] { return CurrentRun().notices.toastString.empty(); }},
        {"control scheme", [] { vk::ControlSettings::SetScheme(vk::ControlSettings::kSteeringWheel); },
         [] { return vk::ControlSettings::Scheme() == vk::ControlSettings::kTouchButtons; }},
    };
    return values;
}

}  // namespace

TEST(CrossSceneState, ResetPutsEveryValueBackToItsProgramStart) {
    // Everything is dirtied before anything is checked, so a single reset has to deal with all the
    // values at once.
    for (const Value& v : Values()) v.dirty();
    // A separate loop, run after the last dirty, also catches an entry whose value is put back by
    // a later entry's dirty. Without it such an entry would pass the final loop untested.
    for (const Value& v : Values()) EXPECT_FALSE(v.atStart()) << v.name << ": the case must dirty it";
    CrossSceneState::Reset();
    for (const Value& v : Values()) EXPECT_TRUE(v.atStart()) << v.name;
}

TEST(CrossSceneState, AGuardResetsOnTheWayInAndOnTheWayOutEvenWhenItsScopeEndsEarly) {
    // Here the values are taken one at a time, so a failure on the way in or out names the value
    // that was missed.
    for (const Value& v : Values()) {
        SCOPED_TRACE(v.name);
        v.dirty();
        // The lambda gives the guard a scope of its own that a return can leave, while the test
        // body carries on and can look at the value afterwards.
        [&] {
            // Made after the value was dirtied, so its constructor has to do the first reset. For
            // the menu mode the value goes 3, 0 here, 3 again below, and 0 once the guard is gone.
            CrossSceneState::Guard guard;
            EXPECT_TRUE(v.atStart()) << "on the way in";
            // Dirtied a second time because the constructor has just cleaned it; without this the
            // check on the way out would pass even if the destructor did nothing.
            v.dirty();
            return;  // as a failed ASSERT leaves a test body
        }();
        // The guard has been destroyed by now, so only its destructor can have put the value back.
        EXPECT_TRUE(v.atStart()) << "on the way out";
    }
}
