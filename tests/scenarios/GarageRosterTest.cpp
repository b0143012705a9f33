// The customizing garage's roster: its start, the availability check, browsing, buying,
// Continue into the mode's gameplay scene, Back into the menu garage, and the way in from the
// menu garage's "Customize" button.
#include "engine/scene/SceneManager.h"
#include "game/scenes/CarTemplates.h"
#include "game/state/CoinText.h"
#include "game/scenes/MenuBuild.h"
#include "game/state/RunState.h"
#include "tests/scenarios/GarageFixture.h"

using namespace game;

using eng::Prefs;

// The setup lambda sets the run state and the prefs that the garage reads as it starts, so each
// row is one way of arriving. Index 40 lies past the roster and falls back to car 0 instead of
// indexing out of range.
TEST(GarageRoster, StartsOnItsOwnCarWithoutTouchingTheStoredCar) {
    const struct {
        const char* what;
        int shownBefore;
        bool owned;
        int shown;
    } cases[] = {
        {"program start: car 0", 0, true, 0},
        {"an owned car", 3, true, 3},
        {"a car not owned: Buy with its price", 4, false, 4},
        {"an index past the roster", 40, false, 0},
    };
    for (const auto& c : cases) {
        Garage g([&] {
            CurrentRun().customizingGarage.CurrentVehicle = c.shownBefore;
            if (c.owned) Prefs::SetString(SaveKeys::Vehicle(c.shownBefore), SaveKeys::Purchased);
            // Only the cash and, for owned cars, the purchase key are stored here. CurrentVehicle
            // is left out on purpose, so if that key exists after the start, the garage wrote it.
            Prefs::SetInt(SaveKeys::TotalCash, 12345);
        });
        EXPECT_EQ(g.ShownCar(), c.shown) << c.what;
        EXPECT_EQ(carSelection::instance.Get(), g.cs) << c.what;
        // Car 0 needs no purchase. The row with index 40 stores no purchase key, yet it ends on
        // car 0 and must offer Next, which is why the condition has the second half.
        EXPECT_EQ(g.Shown("StoreNextBtn"), c.owned || c.shown == 0) << c.what;
        EXPECT_EQ(g.Shown("StoreBuyBtn"), !(c.owned || c.shown == 0)) << c.what;
        // The price is compared only when Buy is up. An owned car has no price to offer, and the
        // text is not checked for it.
        if (g.Shown("StoreBuyBtn"))
            EXPECT_EQ(g.TextOf("VehiclePriceText"), CoinText(game::MenuVehiclePrices()[size_t(c.shown)])) << c.what;
        EXPECT_EQ(g.TextOf("totalCash"), "12,345") << c.what;
        EXPECT_EQ(g.TextOf("VehicleNameText"), game::CarRoster()[size_t(c.shown)].displayName) << c.what;
        EXPECT_FALSE(Prefs::HasKey(SaveKeys::CurrentVehicle)) << c.what << ": the garage never writes the key";
        EXPECT_EQ(Garage::OnlyShown(g.Car(c.shown).rims), 0) << c.what;
    }
}

TEST(GarageRoster, BrowsingWrapsPlaysTheSwitchSoundAndLeavesTheKeyAlone) {
    Garage g;
    const int count = int(g.cs->_PlayerCars.size());
    // The play count runs on from earlier sounds, so the test compares against the count taken
    // here: two browsing clicks must add exactly two.
    const int before = eng::AudioBackend::PlayCount("ui_switch");
    ASSERT_TRUE(g.Click("Previous_vehicle"));
    // Previous from car 0 wraps to the last index, count - 1, and Next from there wraps back to 0.
    // The last car is not owned in this setup, so Buy shows on it and Next shows again on car 0.
    EXPECT_EQ(g.ShownCar(), count - 1);
    EXPECT_TRUE(g.Shown("StoreBuyBtn"));
    ASSERT_TRUE(g.Click("Next_vehicle"));
    EXPECT_EQ(g.ShownCar(), 0);
    EXPECT_TRUE(g.Shown("StoreNextBtn"));
    EXPECT_EQ(eng::AudioBackend::PlayCount("ui_switch"), before + 2);
    EXPECT_FALSE(Prefs::HasKey(SaveKeys::CurrentVehicle));
}

// Car 1 costs 1,500. A balance of 1500 leaves 1500 - 1500 = 0, while 1499 buys nothing and stays
// at 1,499, so the two rows sit on either side of the limit.
TEST(GarageRoster, BuyingTakesThePriceOnlyWhenTheBalanceCoversIt) {
    const struct {
        const char* what;
        int balance;
        bool bought;
        const char* left;
    } cases[] = {{"exact balance", 1500, true, "0"}, {"one coin short", 1499, false, "1,499"}};
    for (const auto& c : cases) {
        Garage g([&] { Prefs::SetInt(SaveKeys::TotalCash, c.balance); });
        ASSERT_TRUE(g.Click("Next_vehicle"));
        // The click itself must land in both rows. With too little cash it still succeeds as a
        // click, but no question appears and the balance stays as it was.
        ASSERT_TRUE(g.Click("BuyVehicle_onCash")) << c.what;
        // Asked first when affordable, with the car's name and price; nothing spent yet.
        EXPECT_EQ(g.Shown("PurchaseConfirm_panel"), c.bought) << c.what;
        // The balance is read between the click and the confirmation, which proves that only
        // ConfirmPurchase spends.
        EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), c.balance) << c.what;
        if (c.bought) {
            EXPECT_EQ(g.TextOf("PurchaseQuestion"), "Buy Marlin for 1,500 coins?");
            ASSERT_TRUE(g.Click("ConfirmPurchase")) << c.what;
        }
        EXPECT_EQ(Prefs::GetString(SaveKeys::Vehicle(1)) == SaveKeys::Purchased, c.bought) << c.what;
        EXPECT_EQ(g.TextOf("totalCash"), c.left) << c.what;
        EXPECT_EQ(g.Shown("StoreNextBtn"), c.bought) << c.what;
        EXPECT_EQ(g.Shown("StoreBuyBtn"), !c.bought) << c.what;
    }
}

TEST(GarageRoster, ContinueStoresTheShownCarAndLoadsTheModesSceneAfterThreeSeconds) {
    const struct {
        int mode;
        const char* scene;
    } cases[] = {{0, "GamePlay"}, {2, "GamePlay_Multiplayer"}, {3, "GamePlay_FreeDrive"}};
    for (const auto& c : cases) {
        Garage g([&] {
            // Car 2 is marked as purchased because the garage offers Continue only for a car the
            // player has. For another one Buy stands in its place.
            Prefs::SetString(SaveKeys::Vehicle(2), SaveKeys::Purchased);
            CurrentRun().customizingGarage.CurrentVehicle = 2;
            CurrentRun().menu.CurrentMode = c.mode;
        });
        ASSERT_TRUE(g.Click("onNext_vehicleSel")) << c.scene;
        EXPECT_EQ(Prefs::GetInt(SaveKeys::CurrentVehicle), 2) << c.scene << ": the car shown is the car driven";
        EXPECT_TRUE(g.Shown("Loading_Panel")) << c.scene;
        EXPECT_FALSE(g.Shown("carselection_Panel")) << c.scene;
        // The load has to fall between two checks: at 2.8 s the garage is still the active scene,
        // and at 2.8 + 1.0 = 3.8 s the mode's scene has replaced it.
        g.Run(2.8);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "garage") << c.scene;
        g.Run(1.0);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), c.scene);
    }
}

TEST(GarageRoster, BackRevertsRaisesTheFlagAndReopensTheMenuGarageOnTheShownCar) {
    Garage g([] {
        MainMenu::Returning();
        Prefs::SetString(SaveKeys::Vehicle(3), SaveKeys::Purchased);
        // Car 3 is chosen because it differs from car 0, so finding index 3 in the menu garage
        // later shows that the car was carried over and is not a default.
        CurrentRun().customizingGarage.CurrentVehicle = 3;
    });
    ASSERT_TRUE(g.Click("carSpoilersCustomizeBtn"));
    // Spoiler 3 is only tried on, not bought. Back must therefore put the stored choice back to 0
    // before the garage is left.
    ASSERT_TRUE(g.Click("Spoiler_3"));
    ASSERT_TRUE(g.Click("Back"));
    EXPECT_EQ(CurrentRun().customizingGarage._currentSpoiler, 0);
    EXPECT_TRUE(CurrentRun().menu.isCarBack);
    EXPECT_FALSE(g.Shown("carselection_Panel"));
    EXPECT_TRUE(g.Shown("Loading_Panel"));
    g.Run(1.5);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "MainMenu");
    menu_manager* mm = menu_manager::instance.Get();
    ASSERT_NE(mm, nullptr);
    EXPECT_TRUE(g.Shown("carSelectionPanel")) << "back in the menu garage, not the level list";
    EXPECT_FALSE(g.Shown("levelSelection_panel"));
    EXPECT_EQ(CurrentRun().menu.CurrentVehicle, 3);
    EXPECT_TRUE(mm->Vehicles[3]->ActiveInHierarchy());
    // The flag works once. Back raises it, the menu uses it to open on the car panel, and it is
    // down again by now, so a later visit to the menu does not land in the garage by mistake.
    EXPECT_FALSE(CurrentRun().menu.isCarBack);
}

TEST(GarageRoster, TheMenuGaragesCustomizeButtonOpensItOnTheCarShownThere) {
    GarageRunValues values;
    MainMenu m(MainMenu::Returning);
    ASSERT_TRUE(m.Click("PlayBtn_Menu"));
    ASSERT_TRUE(m.Click("ModeSelection_Btn_0"));
    ASSERT_TRUE(m.Click("SelectLevelBtn_lvlSec_0"));
    // Two steps forward bring the menu garage to index 2. The customizing garage must open on that
    // same index, which it receives through the run state.
    ASSERT_TRUE(m.Click("Next_vehicle"));
    ASSERT_TRUE(m.Click("Next_vehicle"));
    ASSERT_TRUE(m.Click("Customize_Btn"));
    m.Run(0.5);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "garage");
    carSelection* cs = carSelection::instance.Get();
    ASSERT_NE(cs, nullptr);
    EXPECT_EQ(CurrentRun().customizingGarage.CurrentVehicle, 2);
    EXPECT_TRUE(cs->_PlayerCars[2].car->ActiveInHierarchy());
}
