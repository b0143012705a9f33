// The main menu on arrival and on its buttons: the first-run flow with the privacy notice, the
// first panel for each kind of arrival, the back button on every panel, free coins.
#include "engine/systems/storage/Prefs.h"
#include "game/state/RunState.h"
#include "tests/scenarios/MainMenuFixture.h"

using namespace game;

using eng::Prefs;

// The fixture gets no setup here, so the store is empty when the menu loads. The defaults have to
// be written on that load, without waiting for the notice to be accepted.
TEST(MainMenuFirstRun, OnlyTheNoticeShowsButTheDefaultsAreAlreadyWritten) {
    MainMenu menu;
    EXPECT_EQ(menu.ShownPanels(), "privacyPolicy_panel");
    // This starting balance of 100 is also what the reward test further down adds its coins to.
    EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 100);
    EXPECT_EQ(Prefs::GetInt(SaveKeys::Sound), 1);
    EXPECT_EQ(Prefs::GetInt(SaveKeys::Music), 1);
    // Levels are numbered straight through, 20 to a list, so 0, 20 and 40 are the first levels of
    // the three lists.
    for (int level : {0, 20, 40}) EXPECT_EQ(Prefs::GetInt(SaveKeys::Level(level)), 1) << level;
    for (int mode = 0; mode < 4; ++mode) EXPECT_EQ(Prefs::GetInt(SaveKeys::Mode(mode)), 1) << mode;
    EXPECT_EQ(Prefs::GetString(SaveKeys::Vehicle(0)), SaveKeys::Purchased);
    // HasKey proves that the key was written, whatever value it holds.
    EXPECT_TRUE(Prefs::HasKey(SaveKeys::StarLevel(0)));
}

TEST(MainMenuFirstRun, AcceptShowsTheSplashThenTheWelcomeOnceThenTheMainMenu) {
    MainMenu menu;
    ASSERT_TRUE(menu.Click("AcceptPrivacyPolicy"));
    EXPECT_EQ(Prefs::GetInt(SaveKeys::PrivacyPolicyAccepted), 1);
    EXPECT_EQ(menu.ShownPanels(), "splashloadingPanel");
    // Stops 0.2 s short of the delay; the next run of 0.4 s ends 0.2 s past it. The two checks
    // thus bracket the moment the overlay goes, without depending on the exact frame.
    menu.Run(menu.mm->delayLoadingMenu - 0.2);
    EXPECT_EQ(menu.ShownPanels(), "splashloadingPanel") << "the overlay stays its time";
    menu.Run(0.4);
    EXPECT_EQ(menu.ShownPanels(), "AvatarPanel");
    // The welcome counts as offered once it is on screen, before its button is pressed. The next
    // test sets this same key to skip it.
    EXPECT_EQ(Prefs::GetInt(SaveKeys::ShowAvatar), 1);
    ASSERT_TRUE(menu.Click("ActivateMainMenu"));
    EXPECT_EQ(menu.ShownPanels(), "menu_panel");
    EXPECT_EQ(menu.mm->_CurrentPanel, CurrentStatus::MainMenu);
}

TEST(MainMenuFirstRun, ALaterAcceptanceGoesFromTheSplashStraightToTheMenu) {
    // The store lost its acceptance but remembers the welcome was offered.
    MainMenu menu([] { Prefs::SetInt(SaveKeys::ShowAvatar, 1); });
    // The click only works because PrivacyPolicyAccepted was left unset, which brings the notice
    // up again.
    ASSERT_TRUE(menu.Click("AcceptPrivacyPolicy"));
    menu.Run(menu.mm->delayLoadingMenu + 0.2);
    EXPECT_EQ(menu.ShownPanels(), "menu_panel");
}

// Each setup runs on the fresh store before the menu scene loads, because the menu picks its first
// panel from these flags and keys while it starts.
TEST(MainMenuArrival, TheFirstPanelFollowsWhereThePlayerCameFrom) {
    struct Case {
        const char* arrival;
        std::function<void()> setup;
        const char* panels;       // shown once the arrival has settled
        CurrentStatus current;
        const char* levelList;    // the level list shown, if any
    } cases[] = {
        {"first arrival of the run",
         [] {
             // Returning() is not used here, since it would turn the splash off. ShowAvatar stays
             // unset too, yet the main menu is expected: having accepted earlier, the player is
             // not taken through the welcome.
             Prefs::SetInt(SaveKeys::PrivacyPolicyAccepted, 1);
             CurrentRun().menu.canShowSplash = true;
         },
         "menu_panel", CurrentStatus::MainMenu, nullptr},
        {"Home from career 1",
         [] {
             MainMenu::Returning();
             CurrentRun().level.isMovingBack = true;
             // CurrentMode picks the list: mode 0 gives LevelList_0, and the next two cases do the
             // same for 1 and 2.
             CurrentRun().menu.CurrentMode = 0;
         },
         "levelSelection_panel", CurrentStatus::LevelSelection, "LevelList_0"},
        {"Home from career 2",
         [] {
             MainMenu::Returning();
             CurrentRun().level.isMovingBack = true;
             CurrentRun().menu.CurrentMode = 1;
         },
         "levelSelection_panel", CurrentStatus::LevelSelection, "LevelList_1"},
        {"Home from a race",
         [] {
             MainMenu::Returning();
             CurrentRun().level.isMovingBack = true;
             CurrentRun().menu.CurrentMode = 2;
         },
         "levelSelection_panel", CurrentStatus::LevelSelection, "LevelList_2"},
        {"Home from free drive",
         [] {
             MainMenu::Returning();
             // Free drive has its own flag and leads to the mode panel, as no level list belongs
             // to mode 3.
             CurrentRun().freeDrive.isMovingBack = true;
             CurrentRun().menu.CurrentMode = 3;
         },
         "modeSelection_panel", CurrentStatus::MainMenu, nullptr},
        {"a career finished",
         [] {
             MainMenu::Returning();
             Prefs::SetInt(SaveKeys::GameComplete, 1);
         },
         "modeSelection_panel", CurrentStatus::MainMenu, nullptr},
        {"Home wins over a finished career",
         [] {
             // Both reasons are set at once. A finished career alone would give
             // modeSelection_panel, so seeing LevelList_1 proves that the Home flag is looked at
             // first.
             MainMenu::Returning();
             Prefs::SetInt(SaveKeys::GameComplete, 1);
             CurrentRun().level.isMovingBack = true;
             CurrentRun().menu.CurrentMode = 1;
         },
         "levelSelection_panel", CurrentStatus::LevelSelection, "LevelList_1"},
        {"back from the garage",
         [] {
             MainMenu::Returning();
             // CurrentMode is left at its reset value, which is expected to open LevelList_0.
             CurrentRun().menu.isCarBack = true;
         },
         "levelSelection_panel", CurrentStatus::LevelSelection, "LevelList_0"},
        {"any other arrival", [] { MainMenu::Returning(); }, "menu_panel", CurrentStatus::MainMenu, nullptr},
    };
    for (const Case& c : cases) {
        // The setups only switch flags on, so without this reset one case's flags would decide the
        // next case's panel.
        MenuRunValues::Reset();
        MainMenu menu(c.setup);
        // Goes past the splash delay, so the one case with an overlay has settled; the others are
        // simply read later.
        menu.Run(menu.mm->delayLoadingMenu + 0.2);
        EXPECT_EQ(menu.ShownPanels(), c.panels) << c.arrival;
        // Panel and status are checked apart because they can differ: Home from free drive shows
        // modeSelection_panel while _CurrentPanel is MainMenu.
        EXPECT_EQ(menu.mm->_CurrentPanel, c.current) << c.arrival;
        if (c.levelList) EXPECT_TRUE(menu.Shown(c.levelList)) << c.arrival;
        // Arrival flags work once. One left set would send the next, unrelated arrival to the same
        // list again.
        EXPECT_FALSE(CurrentRun().level.isMovingBack) << c.arrival << ": the flag is used up";
        EXPECT_FALSE(CurrentRun().freeDrive.isMovingBack) << c.arrival;
        EXPECT_FALSE(CurrentRun().menu.isCarBack) << c.arrival;
        EXPECT_FALSE(CurrentRun().menu.canShowSplash) << c.arrival << ": the splash overlay shows once a run";
    }
}

// Each row starts from the main menu, clicks `open` and then `open2` where they are given, and
// goes back once. Level selection needs both clicks, while the main menu row needs none.
TEST(MainMenuBack, EachPanelsBackButtonGoesWhereTheTableSays) {
    struct Case {
        const char* from;
        const char* open;  // the button that opens the panel from the main menu, in order
        const char* open2;
        const char* panelsAfter;
        CurrentStatus currentAfter;
    } cases[] = {
        {"main menu", nullptr, nullptr, "quite_panel", CurrentStatus::Quit},
        {"quit dialog", "BackBtn", nullptr, "menu_panel", CurrentStatus::MainMenu},
        {"mode selection", "PlayBtn_Menu", nullptr, "menu_panel", CurrentStatus::MainMenu},
        {"level selection", "PlayBtn_Menu", "ModeSelection_Btn_1", "modeSelection_panel", CurrentStatus::ModeSelection},
        {"settings", "SettingBtn_menu", nullptr, "menu_panel", CurrentStatus::MainMenu},
        {"rating", "RateUsBtn_menu", nullptr, "menu_panel", CurrentStatus::MainMenu},
        {"more", "More_menu", nullptr, "menu_panel", CurrentStatus::MainMenu},
    };
    for (const Case& c : cases) {
        MenuRunValues::Reset();
        MainMenu menu(MainMenu::Returning);
        if (c.open) ASSERT_TRUE(menu.Click(c.open)) << c.from;
        if (c.open2) ASSERT_TRUE(menu.Click(c.open2)) << c.from;
        // The play count is a running total, so it is read after the opening clicks and compared
        // as a difference of exactly one.
        const int backs = eng::AudioBackend::PlayCount("ui_back");
        menu.mm->BackBtn();
        EXPECT_EQ(menu.ShownPanels(), c.panelsAfter) << c.from;
        EXPECT_EQ(menu.mm->_CurrentPanel, c.currentAfter) << c.from;
        EXPECT_EQ(eng::AudioBackend::PlayCount("ui_back"), backs + 1) << c.from;
    }
}

TEST(MainMenuBack, WhileLoadingNothingChanges) {
    MainMenu menu(MainMenu::Returning);
    // Only the status is changed; the main menu stays on screen. BackBtn therefore has to decide
    // by _CurrentPanel, as from MainMenu it would have opened quite_panel.
    menu.mm->_CurrentPanel = CurrentStatus::Loading;
    const std::string before = menu.ShownPanels();
    menu.mm->BackBtn();
    EXPECT_EQ(menu.ShownPanels(), before);
    EXPECT_EQ(menu.mm->_CurrentPanel, CurrentStatus::Loading);
}

TEST(MainMenuBack, EscapePressesTheBackButtonOfThePanelInFront) {
    MainMenu menu(MainMenu::Returning);
    ASSERT_TRUE(menu.Click("PlayBtn_Menu"));
    ASSERT_TRUE(menu.Click("ModeSelection_Btn_0"));
    // A tap is only noticed when frames run, so each one is followed by a short run before the
    // panels are read.
    eng::Input::TapKey(eng::Key::Escape);
    menu.Run(0.05);
    EXPECT_EQ(menu.ShownPanels(), "modeSelection_panel");
    eng::Input::TapKey(eng::Key::Escape);
    menu.Run(0.05);
    EXPECT_EQ(menu.ShownPanels(), "menu_panel");
    // In the garage, Escape is the garage's own back.
    ASSERT_TRUE(menu.Click("PlayBtn_Menu"));
    ASSERT_TRUE(menu.Click("ModeSelection_Btn_0"));
    // Choosing a level opens the garage, so one Escape must lead back to the level list and not
    // skip to the modes.
    ASSERT_TRUE(menu.Click("SelectLevelBtn_lvlSec_0"));
    EXPECT_EQ(menu.ShownPanels(), "carSelectionPanel");
    eng::Input::TapKey(eng::Key::Escape);
    menu.Run(0.05);
    EXPECT_EQ(menu.ShownPanels(), "levelSelection_panel");
}

TEST(MainMenuKeys, ArrowsAndEnterReachALevelWithoutTheMouse) {
    MainMenu menu(MainMenu::Returning);
    ASSERT_TRUE(menu.Click("PlayBtn_Menu"));
    ASSERT_TRUE(menu.Click("ModeSelection_Btn_1"));
    // The first arrow shows the focus; right moves along the list to the second career's level 1.
    auto press = [&](eng::Key k) {
        eng::Input::TapKey(k);
        menu.Run(0.05);
    };
    press(eng::Key::Right);
    eng::GameObject* focusFrame = menu.Find("MenuFocus");
    ASSERT_NE(focusFrame, nullptr);
    EXPECT_TRUE(focusFrame->ActiveInHierarchy()) << "the focus frame shows";
    // Walk left until nothing further left: the back button, then down to the first level.
    for (int i = 0; i < 6; ++i) press(eng::Key::Left);
    press(eng::Key::Down);
    press(eng::Key::Return);
    EXPECT_EQ(menu.ShownPanels(), "carSelectionPanel") << "Enter pressed the focused level";
    // Level numbers run on across careers: the second career's first level is 1 * 20 + 0 = 20.
    EXPECT_EQ(CurrentRun().menu.CurrentLevel, 20);
}

TEST(MainMenuCoins, FreeCoinsAddAThousandAndEveryCoinTextShowsIt) {
    MainMenu menu(MainMenu::Returning, true);
    menu.Run(1.0);  // the rewarded video loads
    ASSERT_TRUE(adsManager::Instance && adsManager::Instance->isRewardedVideoAdLoaded);
    // Set after the menu has drawn its balance, so the coin texts are only right if the payout
    // refreshes them: 2,500 + 1,000 = 3,500.
    Prefs::SetInt(SaveKeys::TotalCash, 2500);
    ASSERT_TRUE(menu.Click("GetFreeCoins"));
    menu.Run(40);  // the video plays to its end and pays out through the menu's dispatch
    EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 3500);
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GE(menu.mm->totalCash.size(), 4u) << "main menu, modes, levels and garage each show the balance";
    for (auto& t : menu.mm->totalCash) EXPECT_EQ(t->GetText(), "3,500");
    EXPECT_TRUE(menu.Shown("rewarded_panel"));
    ASSERT_TRUE(menu.Click("CloseReward_Panel"));
    EXPECT_FALSE(menu.Shown("rewarded_panel"));
    EXPECT_TRUE(menu.Shown("menuObj"));
}

// An empty type pays the same 1,000 coins as "coin", while "lvl" pays none and opens the unlocked
// panel instead of the reward panel.
TEST(MainMenuCoins, TheMenuRewardPaysByRewardType) {
    struct Case {
        const char* type;
        int coins;
        bool unlockedPanel;
    } cases[] = {{"", 1000, false}, {"coin", 1000, false}, {"lvl", 0, true}};
    for (const Case& c : cases) {
        MenuRunValues::Reset();
        MainMenu menu(MainMenu::Returning);
        CurrentRun().menu.Reward_type = c.type;
        // GrantReward reaches the menu through this handler, so it has to be installed before the
        // reward is granted.
        ASSERT_TRUE(CurrentRun().ads.MenuRewardHandler) << "the menu installs its side of the dispatch";
        adsManager::Instance->GrantReward();
        // 100 is the default balance, so the coin types end at 1,100 and "lvl" stays at 100.
        EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 100 + c.coins) << c.type;
        EXPECT_EQ(menu.Shown("Level_Unlocked"), c.unlockedPanel) << c.type;
        EXPECT_EQ(menu.Shown("rewarded_panel"), !c.unlockedPanel) << c.type;
        // The type is cleared once paid; otherwise a later reward that sets no type would be paid
        // by this one's.
        EXPECT_EQ(CurrentRun().menu.Reward_type, "") << c.type;
    }
}
