// The menu garage: browsing with wrap-around, buying with coins (asked once, then the bought
// car's moment), the stored car, Back and Continue by mode.
#include "engine/scene/SceneManager.h"
#include "engine/systems/audio/AudioBackend.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/garage/PurchaseConfirm.h"
#include "game/garage/PurchaseMoment.h"
#include "engine/systems/storage/Prefs.h"
#include "game/audio/sound.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/MenuBuild.h"
#include "game/scenes/PersistentObjects.h"
#include "game/state/Careers.h"
#include "game/state/RunState.h"
#include "tests/scenarios/MainMenuFixture.h"

using namespace game;

using eng::Prefs;

namespace {
// The menu with the garage open from career 1's first level.
struct Garage : MainMenu {
    // Clicks from the main menu through the modes to level 0, which opens the garage. A caller
    // that passes its own `before` has to call Returning() in it, or the privacy notice stands in
    // the way. The checks are EXPECT because the ASSERT forms return from the function, which a
    // constructor does not allow.
    explicit Garage(std::function<void()> before = MainMenu::Returning) : MainMenu(std::move(before)) {
        EXPECT_TRUE(Click("PlayBtn_Menu"));
        EXPECT_TRUE(Click("ModeSelection_Btn_0"));
        EXPECT_TRUE(Click("SelectLevelBtn_lvlSec_0"));
    }
    // Gives an index only when exactly one car is visible. With none or several it returns -2,
    // which equals no real index, so two cars left on at once fail every comparison.
    int ShownCar() {
        int shown = -1, count = 0;
        for (size_t i = 0; i < mm->Vehicles.size(); ++i)
            if (mm->Vehicles[i]->ActiveInHierarchy()) {
                shown = int(i);
                ++count;
            }
        return count == 1 ? shown : -2;
    }
};
}  // namespace

// The stored index is used only if it lies inside the roster: 3 opens car 3, while 40 falls back
// to car 0. The key must exist afterwards even when it was missing before.
TEST(MenuGarage, OpensOnTheStoredCarOrCarZero) {
    struct Case {
        const char* what;
        bool set;
        int stored;
        bool owned;
        int shown;
    } cases[] = {
        {"no key: car 0, written", false, 0, false, 0},
        {"an owned car", true, 3, true, 3},
        {"an index past the roster", true, 40, false, 0},
    };
    for (const Case& c : cases) {
        MenuRunValues::Reset();
        Garage g([&] {
            MainMenu::Returning();
            if (c.set) Prefs::SetInt(SaveKeys::CurrentVehicle, c.stored);
            // Without this the stored car would not be owned, and the garage would offer to sell
            // it.
            if (c.owned) Prefs::SetString(SaveKeys::Vehicle(c.stored), SaveKeys::Purchased);
        });
        EXPECT_EQ(g.ShownCar(), c.shown) << c.what;
        EXPECT_TRUE(g.Shown("StoreNextBtn")) << c.what << ": the car shown is owned";
        EXPECT_FALSE(g.Shown("StoreBuyBtn")) << c.what;
        EXPECT_TRUE(Prefs::HasKey(SaveKeys::CurrentVehicle)) << c.what;
        EXPECT_EQ(g.TextOf("VehicleNameText"), game::CarRoster()[size_t(c.shown)].displayName) << c.what;
    }
}

TEST(MenuGarage, BrowsingWrapsAroundBothWays) {
    Garage g;
    const int count = int(g.mm->Vehicles.size());
    ASSERT_EQ(count, game::CarCount());
    ASSERT_TRUE(g.Click("Previous_vehicle"));
    EXPECT_EQ(g.ShownCar(), count - 1) << "before car 0 comes the last car";
    ASSERT_TRUE(g.Click("Next_vehicle"));
    EXPECT_EQ(g.ShownCar(), 0) << "after the last car comes car 0";
    // Starting from car 0, count - 1 clicks reach the last car without wrapping.
    for (int i = 1; i < count; ++i) ASSERT_TRUE(g.Click("Next_vehicle"));
    EXPECT_EQ(g.ShownCar(), count - 1);
    // One Previous, one Next and then count - 1 more Next clicks make count + 1 switches; with
    // seven cars that is eight.
    EXPECT_EQ(eng::AudioBackend::PlayCount("car_switch"), count + 1);
}

// Car 1 costs 1,500, so the rows sit on both sides of the limit: a balance equal to the price is
// enough, and one coin less is not.
TEST(MenuGarage, BuyingTakesThePriceOnlyWhenTheBalanceCoversIt) {
    struct Case {
        const char* what;
        int balance;
        bool bought;
        int left;
    } cases[] = {
        {"exact balance", 1500, true, 0},
        {"more than enough", 2000, true, 500},
        {"one coin short", 1499, false, 1499},
    };
    for (const Case& c : cases) {
        MenuRunValues::Reset();
        Garage g;
        // Stored once the garage is already open, so the purchase has to read the balance at the
        // click and not one remembered from loading.
        Prefs::SetInt(SaveKeys::TotalCash, c.balance);
        ASSERT_TRUE(g.Click("Next_vehicle"));
        EXPECT_EQ(g.TextOf("VehiclePriceText"), "1,500") << c.what;
        ASSERT_TRUE(g.Click("BuyVehicle_onCash")) << c.what;
        // An affordable car is asked about first; a short balance is not asked.
        EXPECT_EQ(g.Shown("PurchaseConfirm_panel"), c.bought) << c.what;
        EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), c.balance) << c.what << ": nothing spent before the answer";
        if (c.bought) ASSERT_TRUE(g.Click("ConfirmPurchase")) << c.what;
        // Holds for both outcomes: the question was answered, or it never opened.
        EXPECT_FALSE(g.Shown("PurchaseConfirm_panel")) << c.what;
        EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), c.left) << c.what;
        EXPECT_EQ(Prefs::GetString(SaveKeys::Vehicle(1)) == SaveKeys::Purchased, c.bought) << c.what;
        EXPECT_EQ(g.Shown("StoreNextBtn"), c.bought) << c.what;
        EXPECT_EQ(g.Shown("StoreBuyBtn"), !c.bought) << c.what;
        // Buying also makes the car the current one. A refused purchase leaves car 0 stored,
        // although car 1 is on screen.
        EXPECT_EQ(Prefs::GetInt(SaveKeys::CurrentVehicle), c.bought ? 1 : 0) << c.what;
        // The plain number matches the formatted text only because 0 and 500 are too small for a
        // thousands separator.
        if (c.bought)
            for (auto& t : g.mm->totalCash) EXPECT_EQ(t->GetText(), std::to_string(c.left)) << c.what;
    }
}

// Browsing stores a car only if it is owned. With 0 and 2 owned, the steps 1, 2, 3, 4 store 0, 2,
// 2, 2.
TEST(MenuGarage, TheStoredCarStaysOnTheLastOwnedCarShown) {
    Garage g([] {
        MainMenu::Returning();
        Prefs::SetString(SaveKeys::Vehicle(2), SaveKeys::Purchased);
        Prefs::SetString(SaveKeys::Vehicle(4), "purchased");  // not the exact value: not owned
    });
    ASSERT_TRUE(g.Click("Next_vehicle"));  // 1, not owned
    EXPECT_EQ(Prefs::GetInt(SaveKeys::CurrentVehicle), 0);
    ASSERT_TRUE(g.Click("Next_vehicle"));  // 2, owned
    EXPECT_EQ(Prefs::GetInt(SaveKeys::CurrentVehicle), 2);
    ASSERT_TRUE(g.Click("Next_vehicle"));  // 3
    ASSERT_TRUE(g.Click("Next_vehicle"));  // 4, "purchased" in the wrong case
    EXPECT_TRUE(g.Shown("StoreBuyBtn"));
    // Leaving while car 4 is shown must not store it, or the player would drive a car that was
    // never bought.
    ASSERT_TRUE(g.Click("OnBackBtn"));
    EXPECT_EQ(Prefs::GetInt(SaveKeys::CurrentVehicle), 2);
}

TEST(MenuGarage, BackReturnsToTheListTheModeCameFrom) {
    struct Case {
        int mode;
        const char* panels;
        CurrentStatus current;
    } cases[] = {
        {0, "levelSelection_panel", CurrentStatus::LevelSelection},
        {1, "levelSelection_panel", CurrentStatus::LevelSelection},
        {2, "levelSelection_panel", CurrentStatus::LevelSelection},
        {3, "modeSelection_panel", CurrentStatus::ModeSelection},
    };
    for (const Case& c : cases) {
        MenuRunValues::Reset();
        MainMenu menu(MainMenu::Returning);
        ASSERT_TRUE(menu.Click("PlayBtn_Menu"));
        ASSERT_TRUE(menu.Click("ModeSelection_Btn_" + std::to_string(c.mode)));
        // Mode 3 has no level list, so its button opens the garage directly. For the others mode *
        // 20 is the list's first level: 0, 20 or 40.
        if (c.mode != 3) ASSERT_TRUE(menu.Click("SelectLevelBtn_lvlSec_" + std::to_string(c.mode * 20)));
        ASSERT_TRUE(menu.Click("OnBackBtn")) << c.mode;
        EXPECT_EQ(menu.ShownPanels(), c.panels) << c.mode;
        EXPECT_EQ(menu.mm->_CurrentPanel, c.current) << c.mode;
        // The menu reads this flag on its next arrival, where it leads to the level list.
        EXPECT_TRUE(CurrentRun().menu.isCarBack) << c.mode;
        EXPECT_FALSE(menu.Shown("GarageSet")) << c.mode << ": the garage set is put away";
        // ActiveSelf asks for each car's own switch, so a car that is merely hidden by an inactive
        // parent would still fail.
        for (auto& v : menu.mm->Vehicles) EXPECT_FALSE(v->ActiveSelf()) << c.mode;
    }
}

// Mode 7 does not exist; it stands for an unknown value, which must fall back to GamePlay.
TEST(MenuGarage, ContinueLoadsTheGameplaySceneOfTheMode) {
    struct Case {
        int mode;
        const char* scene;
    } cases[] = {{0, "GamePlay"}, {1, "GamePlay"}, {2, "GamePlay_Multiplayer"}, {3, "GamePlay_FreeDrive"}, {7, "GamePlay"}};
    for (const Case& c : cases) EXPECT_EQ(std::string(careers::GamePlaySceneOf(c.mode)), c.scene) << c.mode;

    Garage g;
    ASSERT_TRUE(g.Click("onNext_vehicleSel"));
    EXPECT_EQ(g.ShownPanels(), "loading_panel") << "Continue hides the garage at once";
    EXPECT_FALSE(g.Shown("GarageSet"));
    // Runs to 2.3 s and then to 2.9 s, one check on each side of the 2.5 s wait.
    g.Run(2.3);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MainMenu") << "2.5 s pass before the load";
    g.Run(0.6);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "GamePlay");
}

TEST(MenuGarage, ContinueAndCustomizeLeadToScenesTheGameBuilds) {
    // The garage sends the player on without asking whether the scene exists: every mode's
    // gameplay scene and the customizing garage must be in the game's own build list.
    eng::Engine engine;
    // The build list goes into a bare engine and no scene is loaded, so this asks only whether the
    // names are registered.
    game::InstallBuildList(engine.Scenes());
    // The limit is inclusive, as free drive is the last mode and has a scene of its own.
    for (int mode = 0; mode <= careers::kFreeDriveMode; ++mode)
        EXPECT_TRUE(engine.Scenes().IsBuilt(careers::GamePlaySceneOf(mode))) << mode;
    EXPECT_TRUE(engine.Scenes().IsBuilt("garage"));
}

TEST(MenuGarage, BuyAsksOnceWithTheCarsNameAndPrice) {
    struct Case {
        int car;
        int balance;
        const char* question;
    } cases[] = {
        {1, 1500, "Buy Marlin for 1,500 coins?"},
        {6, 20000, nullptr},  // the last car: its own name, "18,000"
    };
    for (const Case& c : cases) {
        MenuRunValues::Reset();
        Garage g;
        Prefs::SetInt(SaveKeys::TotalCash, c.balance);
        // The garage opens on car 0, so the number of clicks equals the car's index.
        for (int i = 0; i < c.car; ++i) ASSERT_TRUE(g.Click("Next_vehicle"));
        ASSERT_TRUE(g.Click("BuyVehicle_onCash"));
        const std::string expected =
            c.question ? c.question : "Buy " + game::CarRoster()[size_t(c.car)].displayName + " for 18,000 coins?";
        EXPECT_EQ(g.TextOf("PurchaseQuestion"), expected);
        // Checks the wording a second way, from the price the menu holds. The literal text above
        // and VehiclePrice therefore have to change together.
        EXPECT_EQ(expected, PurchaseConfirm::Question(game::CarRoster()[size_t(c.car)].displayName,
                                                      g.mm->VehiclePrice[size_t(c.car)]));
    }
}

TEST(MenuGarage, CancelSpendsNothingAndAnotherBuyAsksAgain) {
    Garage g;
    Prefs::SetInt(SaveKeys::TotalCash, 2000);
    ASSERT_TRUE(g.Click("Next_vehicle"));
    ASSERT_TRUE(g.Click("BuyVehicle_onCash"));
    ASSERT_TRUE(g.Click("CancelPurchase"));
    EXPECT_FALSE(g.Shown("PurchaseConfirm_panel"));
    EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 2000);
    EXPECT_NE(Prefs::GetString(SaveKeys::Vehicle(1)), SaveKeys::Purchased);
    EXPECT_TRUE(g.Shown("StoreBuyBtn"));
    // A stale confirm (the panel reopened and answered twice) buys once at most.
    ASSERT_TRUE(g.Click("BuyVehicle_onCash"));
    EXPECT_TRUE(g.Shown("PurchaseConfirm_panel"));
    // Called directly because the panel closes after the first answer, so a second click could not
    // reach it. Only the first call may charge: 2,000 - 1,500 = 500.
    g.mm->purchaseConfirm->ConfirmPurchase();
    g.mm->purchaseConfirm->ConfirmPurchase();
    EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 500) << "one purchase";
}

TEST(MenuGarage, ABoughtCarSpinsOnceUnderASweepOfLightWithAChime) {
    Garage g([] {
        MainMenu::Returning();
        Prefs::SetInt(SaveKeys::Sound, 1);
    });
    Prefs::SetInt(SaveKeys::TotalCash, 1500);
    ASSERT_TRUE(g.Click("Next_vehicle"));
    eng::Transform& car = g.mm->Vehicles[1]->transform();
    // The starting yaw and the chime count are taken before the purchase, since both are later
    // judged by how far they moved from here.
    const float yaw = car.LocalEulerAngles().y;
    const int chimes = eng::AudioBackend::PlayCount("purchase");
    ASSERT_TRUE(g.Click("BuyVehicle_onCash"));
    EXPECT_EQ(eng::AudioBackend::PlayCount("purchase"), chimes) << "no moment before the answer";
    ASSERT_TRUE(g.Click("ConfirmPurchase"));
    EXPECT_EQ(eng::AudioBackend::PlayCount("purchase"), chimes + 1);
    PurchaseMoment& moment = *g.mm->purchaseMoment;
    EXPECT_TRUE(moment.Playing());
    EXPECT_TRUE(g.Shown("PurchaseSweep"));
    // Halfway through, the car has turned part of the way round and the band is crossing.
    float lastX = g.Find("PurchaseSweep")->GetComponent<eng::RectTransform>()->anchoredPosition.x;
    // Stepped frame by frame, because the band must move forward in every single frame, which a
    // look at the end alone would not show.
    while (moment.Progress() < 0.5f) {
        g.engine.Frame(1 / 60.f);
        const float x = g.Find("PurchaseSweep")->GetComponent<eng::RectTransform>()->anchoredPosition.x;
        EXPECT_GT(x, lastX) << "the light sweeps one way";
        lastX = x;
    }
    // fmod keeps the sign of its argument, so 720 is added to keep it positive. From a yaw of 350
    // to 10 the difference is -340, plus 720 is 380, which wraps to 20 degrees turned.
    const float turned = std::fmod(car.LocalEulerAngles().y - yaw + 720.0f, 360.0f);
    // The bounds are wide on purpose: they prove that the car is well away from its starting angle
    // without fixing how the spin eases.
    EXPECT_GT(turned, 30.0f);
    EXPECT_LT(turned, 330.0f);
    g.Run(2);
    EXPECT_FALSE(moment.Playing());
    EXPECT_FALSE(g.Shown("PurchaseSweep")) << "the light is gone after the moment";
    // A full turn wraps to 0, so the car has to end facing the way it did before, within half a
    // degree.
    EXPECT_NEAR(std::fmod(car.LocalEulerAngles().y - yaw + 720.0f, 360.0f), 0.0f, 0.5f) << "one whole turn";
}
