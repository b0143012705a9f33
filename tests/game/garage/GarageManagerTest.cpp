// The stand-alone roster garageManager on a small scene of its own: three cars, the two action
// buttons, the price and balance texts, the selection and loading panels.
#include <gtest/gtest.h>

#include "engine/systems/audio/AudioBackend.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Text.h"
#include "game/garage/garageManager.h"
#include "game/vehicle/CrossSceneState.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"

using namespace game;

using eng::Prefs;

namespace {

// Builds the smallest scene the manager can run on. Both action buttons are children of the
// selection panel, so hiding the panel hides them as well. Car 0 costs nothing, and the other
// prices are what the browsing and buying tests count on.
void BuildRoster(eng::Scene& s) {
    eng::GameObject* obj = s.CreateObject("garageManager");
    auto* gm = obj->AddComponent<garageManager>();
    for (int i = 0; i < 3; ++i) gm->Vehicles.emplace_back(s.CreateObject("Vehicle_" + std::to_string(i)));
    gm->VehiclePrice = {0, 1500, 3000};
    gm->carselection_Panel = s.CreateObject("carselection_Panel");
    gm->Loading_Panel = s.CreateObject("Loading_Panel");
    gm->Loading_Panel->SetActive(false);
    gm->StoreBuyBtn = s.CreateObject("StoreBuyBtn", &gm->carselection_Panel->transform());
    gm->StoreNextBtn = s.CreateObject("StoreNextBtn", &gm->carselection_Panel->transform());
    gm->VehiclePriceText = s.CreateObject("VehiclePriceText")->AddComponent<eng::Text>();
    gm->TotalCash_Text = s.CreateObject("TotalCash_Text")->AddComponent<eng::Text>();
    auto* src = obj->AddComponent<eng::AudioSource>();
    // Without this the source could play by itself on loading and upset the play counts of the
    // browsing test.
    src->playOnAwake = false;
    gm->Audio = src;
    gm->sound = eng::AudioLibrary::Get("car_switch");
    gm->clickSound = eng::AudioLibrary::Get("ui_next");
}

// Runs the manager in a scene of its own, with a null audio backend and preferences held in
// memory. The GamePlay and MainMenu scenes are empty, since the tests only check which scene is
// active after a load.
struct Roster {
    game::CrossSceneState::Guard crossScene;  // first: it outlives the engine
    eng::Engine engine;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    garageManager* gm = nullptr;

    explicit Roster(std::function<void()> before = {}) {
        garageManager::instance.Reset();
        Prefs::OpenInMemory();
        engine.Scenes().SetBuildList({{"Roster", BuildRoster}, {"GamePlay", [](eng::Scene&) {}},
                                      {"MainMenu", [](eng::Scene&) {}}});
        // The stored values of a case must be written after the preferences are opened and before
        // the scene loads, because the manager reads them as it is created and started.
        if (before) before();
        engine.Scenes().LoadNow("Roster");
        engine.Frame(1 / 60.f);
        gm = garageManager::instance.Get();
        EXPECT_NE(gm, nullptr);
    }
    ~Roster() { garageManager::instance.Reset(); }
    // Looks at the whole parent chain, so a button that is active itself still counts as hidden
    // when its panel is off. A name that isn't found counts as hidden too.
    bool Shown(const char* name) {
        eng::GameObject* o = engine.Scenes().Active()->Find(name);
        return o && o->ActiveInHierarchy();
    }
    // Gives the index of the one active car, -1 if none is active and -2 if several are. Once two
    // cars have been seen the result stays -2, so a third can't turn it back into an index.
    int ShownCar() {
        int shown = -1;
        for (size_t i = 0; i < gm->Vehicles.size(); ++i)
            if (gm->Vehicles[i]->ActiveSelf()) shown = shown == -1 ? int(i) : -2;
        return shown;
    }
};

}  // namespace

TEST(GarageManager, CreationOwnsCarZeroAndStartOpensOnTheStoredCar) {
    const struct {
        const char* what;
        bool set;
        int stored;
        bool owned;
        int shown;
    } cases[] = {
        {"no key: car 0, written", false, 0, false, 0},
        {"an owned car", true, 2, true, 2},
        {"a car not owned: shown with Buy", true, 1, false, 1},
        {"an index past the roster", true, 9, false, 0},
    };
    for (const auto& c : cases) {
        Roster r([&] {
            Prefs::SetInt(SaveKeys::TotalCash, 2500);
            if (c.set) Prefs::SetInt(SaveKeys::CurrentVehicle, c.stored);
            if (c.owned) Prefs::SetString(SaveKeys::Vehicle(c.stored), SaveKeys::Purchased);
        });
        EXPECT_EQ(Prefs::GetString(SaveKeys::Vehicle(0)), SaveKeys::Purchased) << c.what;
        EXPECT_EQ(r.gm->TotalCash_Text->GetText(), "2,500") << c.what;
        EXPECT_EQ(CurrentRun().garageRoster.CurrentVehicle, c.shown) << c.what;
        EXPECT_EQ(r.ShownCar(), c.shown) << c.what;
        // Car 0 counts as owned in each case, because creating the manager writes its purchase.
        const bool owned = c.shown == 0 || c.owned;
        EXPECT_EQ(r.Shown("StoreNextBtn"), owned) << c.what;
        EXPECT_EQ(r.Shown("StoreBuyBtn"), !owned) << c.what;
        // The stored choice changes only when the car shown is owned. A stored 9 falls back to car
        // 0, which is owned, so 0 is written over it; a stored 1 that isn't owned stays as it was.
        EXPECT_EQ(Prefs::GetInt(SaveKeys::CurrentVehicle), c.set && !owned ? c.stored : c.shown) << c.what;
    }
}

TEST(GarageManager, BrowsingWrapsPlaysItsSoundAndStoresOwnedCarsOnly) {
    // No current car is stored, so browsing starts at car 0, with car 2 as the only other owned
    // one.
    Roster r([] { Prefs::SetString(SaveKeys::Vehicle(2), SaveKeys::Purchased); });
    // The play count is static and may already include plays from earlier tests, so only the
    // difference is compared.
    const int before = eng::AudioBackend::PlayCount("car_switch");
    r.gm->Previous_vehicle();
    EXPECT_EQ(r.ShownCar(), 2);
    EXPECT_EQ(Prefs::GetInt(SaveKeys::CurrentVehicle), 2);
    r.gm->Previous_vehicle();
    EXPECT_EQ(r.ShownCar(), 1);
    EXPECT_EQ(r.gm->VehiclePriceText->GetText(), "1,500");
    EXPECT_EQ(Prefs::GetInt(SaveKeys::CurrentVehicle), 2) << "a car not owned is never stored";
    // Two steps forward go from car 1 to car 2 and then wrap round to car 0.
    r.gm->Next_vehicle();
    r.gm->Next_vehicle();
    EXPECT_EQ(r.ShownCar(), 0);
    r.engine.Frame(1 / 60.f);
    // Each of the four browsing calls plays the sound once, whether or not the car reached is
    // owned.
    EXPECT_EQ(eng::AudioBackend::PlayCount("car_switch"), before + 4);
}

// Car 1 costs 1500. A balance of exactly 1500 buys it and leaves 0, while 1499 is one short and
// must change neither the balance nor the ownership.
TEST(GarageManager, BuyingTakesThePriceOnlyWhenTheBalanceCoversIt) {
    const struct {
        int balance;
        bool bought;
        const char* text;
    } cases[] = {{1500, true, "0"}, {1499, false, "1,499"}};
    for (const auto& c : cases) {
        Roster r([&] { Prefs::SetInt(SaveKeys::TotalCash, c.balance); });
        r.gm->Next_vehicle();
        r.gm->BuyVehicle_onCash();
        EXPECT_EQ(Prefs::GetString(SaveKeys::Vehicle(1)) == SaveKeys::Purchased, c.bought) << c.balance;
        EXPECT_EQ(r.gm->TotalCash_Text->GetText(), c.text) << c.balance;
        EXPECT_EQ(r.Shown("StoreNextBtn"), c.bought) << c.balance;
        // Buying also makes the car the stored choice; a refused purchase leaves car 0 stored,
        // although car 1 is the one on show.
        EXPECT_EQ(Prefs::GetInt(SaveKeys::CurrentVehicle), c.bought ? 1 : 0) << c.balance;
    }
}

TEST(GarageManager, ContinueLoadsGamePlayAfterThreeSecondsAndBackLoadsTheMenu) {
    {
        // Each half has its own block, so the first roster and its engine are gone before the
        // second resets the shared instance.
        Roster r;
        r.gm->onNext_vehicleSel();
        EXPECT_FALSE(r.Shown("carselection_Panel"));
        EXPECT_TRUE(r.Shown("Loading_Panel"));
        // The two runs add up to 2.8 s and 3.3 s, one on each side of the three-second wait.
        r.engine.RunFor(2.8);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Roster");
        r.engine.RunFor(0.5);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "GamePlay");
    }
    {
        Roster r;
        // Sets up by hand the state of an overlay in front of the selection. The first Back only
        // closes it; the second, with the selection in front, leaves for the menu.
        r.gm->carselection_Panel->SetActive(false);
        r.gm->Loading_Panel->SetActive(true);
        r.gm->OnBackBtn();
        EXPECT_TRUE(r.Shown("carselection_Panel")) << "another overlay in front: back to the selection";
        EXPECT_FALSE(r.Shown("Loading_Panel"));
        EXPECT_FALSE(CurrentRun().menu.isCarBack);
        r.gm->OnBackBtn();
        EXPECT_TRUE(CurrentRun().menu.isCarBack);
        r.engine.RunFor(0.2);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MainMenu");
    }
}
