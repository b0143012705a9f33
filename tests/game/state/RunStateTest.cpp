// The run state is the one place the cross-scene values live: the fields the controllers
// describe under those names (read by scripts as `field menu_manager menu_manager.CurrentMode`)
// show the run's values, and a fresh run is a fresh value.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "game/freedrive/FreeDriveModeController.h"
#include "game/garage/carSelection.h"
#include "game/garage/garageManager.h"
#include "game/menu/menu_manager.h"
#include "game/vehicle/CrossSceneState.h"
#include "game/state/RunState.h"
#include "game/stunt/GameManager.h"

using namespace game;

namespace {

// Goes through the type's registered field description, not the C++ member, so a field that is
// described under another name or wired to the wrong value shows up here.
template <class T>
nlohmann::json Described(const char* field) {
    const eng::FieldInfo* f = eng::TypeOf<T>().Field(field);
    // A string equals none of the numbers and bools in the table, so an unknown field fails the
    // comparison with the wanted value instead of dereferencing null.
    if (!f) return "no such field";
    // A new component on each call, which the test never writes to: a value set on the run can
    // reach it only through state that lies outside the instance.
    T component;
    nlohmann::json j;
    f->get(component, j);
    return j;
}

// The wanted value is held as json so that one table can mix ints and bools and compare them
// directly with what the description's getter writes.
struct Case {
    const char* field;
    std::function<void(RunState&)> set;
    std::function<nlohmann::json()> read;
    nlohmann::json want;
};

}  // namespace

TEST(RunState, TheControllersDescribedFieldsReadTheRun) {
    const Case cases[] = {
        {"menu_manager.CurrentMode", [](RunState& r) { r.menu.CurrentMode = 3; },
         [] { return Described<menu_manager>("CurrentMode"); }, 3},
        {"menu_manager.CurrentLevel", [](RunState& r) { r.menu.CurrentLevel = 41; },
         [] { return Described<menu_manager>("CurrentLevel"); }, 41},
        {"menu_manager.TryFree", [](RunState& r) { r.menu.TryFree = true; },
         [] { return Described<menu_manager>("TryFree"); }, true},
        {"menu_manager.isAlreadyUnlocked", [](RunState& r) { r.menu.isAlreadyUnlocked = true; },
         [] { return Described<menu_manager>("isAlreadyUnlocked"); }, true},
        {"menu_manager.currentlevelMode2", [](RunState& r) { r.menu.currentlevelMode2 = 27; },
         [] { return Described<menu_manager>("currentlevelMode2"); }, 27},
        {"GameManager.Current_Level", [](RunState& r) { r.level.Current_Level = 12; },
         [] { return Described<GameManager>("Current_Level"); }, 12},
        {"GameManager.CheckPoints", [](RunState& r) { r.level.CheckPoints = 5; },
         [] { return Described<GameManager>("CheckPoints"); }, 5},
        {"carSelection._currentSpoiler", [](RunState& r) { r.customizingGarage._currentSpoiler = 2; },
         [] { return Described<carSelection>("_currentSpoiler"); }, 2},
        {"carSelection.CurrentVehicle", [](RunState& r) { r.customizingGarage.CurrentVehicle = 4; },
         [] { return Described<carSelection>("CurrentVehicle"); }, 4},
        {"garageManager.CurrentVehicle", [](RunState& r) { r.garageRoster.CurrentVehicle = 3; },
         [] { return Described<garageManager>("CurrentVehicle"); }, 3},
        {"FreeDriveModeController.isMovingBack", [](RunState& r) { r.freeDrive.isMovingBack = true; },
         [] { return Described<FreeDriveModeController>("isMovingBack"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Made inside the loop, so each case starts from reset values and its later changes are
        // undone before the next one.
        CrossSceneState::Guard fresh;
        // If the wanted value were also the start value, the check after the set would pass even
        // for a field that never looks at the run.
        EXPECT_NE(c.read(), c.want) << "the case must change the value";
        c.set(CurrentRun());
        EXPECT_EQ(c.read(), c.want);
        // The whole run is replaced in place, not field by field, so the getter must read the
        // current run each time it is called to show the start value again.
        CurrentRun() = RunState{};
        EXPECT_NE(c.read(), c.want) << "a fresh run";
    }
}

// Three owners have a CurrentVehicle. The values 1, 2 and 3 all differ, so if two owners shared
// storage, the later write would show up under the earlier one's name.
TEST(RunState, OwnersSharingANameKeepTheirOwnValues) {
    CrossSceneState::Guard fresh;
    CurrentRun().menu.CurrentVehicle = 1;
    CurrentRun().customizingGarage.CurrentVehicle = 2;
    CurrentRun().garageRoster.CurrentVehicle = 3;
    // Only the level's flag is set. The free-drive controller describes a field of the same name
    // and must still read false, the value the guard left in freeDrive.
    CurrentRun().level.isMovingBack = true;
    EXPECT_EQ(Described<menu_manager>("CurrentVehicle"), 1);
    EXPECT_EQ(Described<carSelection>("CurrentVehicle"), 2);
    EXPECT_EQ(Described<garageManager>("CurrentVehicle"), 3);
    EXPECT_EQ(Described<FreeDriveModeController>("isMovingBack"), false);
}
