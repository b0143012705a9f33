// Mode and level selection: the lock icons, the level refresh (locks, stars, the furthest-level
// selector, the scroll pins), choosing a level, and try-for-free on the phone and the editor.
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Scrollbar.h"
#include "game/state/RunState.h"
#include "tests/scenarios/MainMenuFixture.h"

using namespace game;

using eng::Prefs;

namespace {
// Opens the level list of `mode` as a player would.
void OpenLevels(MainMenu& menu, int mode) {
    // A failed ASSERT leaves only this helper and not the test that called it; the test is marked
    // failed but carries on.
    ASSERT_TRUE(menu.Click("PlayBtn_Menu"));
    ASSERT_TRUE(menu.Click("ModeSelection_Btn_" + std::to_string(mode)));
}
}  // namespace

TEST(LevelRefresh, LocksBadgesAndStarsFollowTheStore) {
    struct Case {
        int level;
        bool unlocked;
        int stored;  // "Star_level_" value
        int stars;   // stars shown
    } cases[] = {
        {0, true, 0, 0}, {1, true, 1, 1}, {2, true, 2, 2}, {3, true, 3, 3},
        {4, true, 4, 0},   // a foreign value shows none
        {5, false, 3, 0},  // a locked level shows no stars whatever was stored
    };
    MainMenu menu([&] {
        MainMenu::Returning();
        // The values are stored in the setup callback, before the menu reads them, and after
        // Returning() so that they win over its defaults. A locked level gets no unlock key at
        // all, only its star value.
        for (const Case& c : cases) {
            if (c.unlocked) Prefs::SetInt(SaveKeys::Level(c.level), 1);
            Prefs::SetInt(SaveKeys::StarLevel(c.level), c.stored);
        }
    });
    OpenLevels(menu, 0);
    for (const Case& c : cases) {
        auto* button = menu.Find("SelectLevelBtn_lvlSec_" + std::to_string(c.level))->GetComponent<eng::Button>();
        EXPECT_EQ(button->interactable, c.unlocked) << c.level;
        EXPECT_EQ(menu.LevelChild(c.level, "Lock")->ActiveSelf(), !c.unlocked) << c.level;
        // The try-for-free badge goes with the lock: a level offers it exactly while it is closed.
        EXPECT_EQ(menu.LevelChild(c.level, "TryForFree_" + std::to_string(c.level))->ActiveSelf(), !c.unlocked) << c.level;
        EXPECT_EQ(menu.StarsShown(c.level), c.stars) << c.level;
    }
}

TEST(LevelRefresh, TheSelectorMarksTheFurthestLevelNotOpenedByVideo) {
    // The expected level is the highest open one in the mode that wasn't opened by video. In the
    // first row 12 is open but came from a video, so the selector stays on 7, whose scroll value
    // is 0.25. Gaps don't matter: with 0 and 16 to 19 open, the answer is 19.
    struct Case {
        const char* what;
        std::vector<int> unlocked;
        std::vector<int> byVideo;
        int mode;
        int furthest;      // the level with the selector in that mode
        float pinned;      // the mode's scrollbar value for the first second
    } cases[] = {
        {"career 1, levels 0-7 and 12 by video", {0, 1, 2, 3, 4, 5, 6, 7, 12}, {12}, 0, 7, 0.25f},
        {"career 1 at its start", {0}, {}, 0, 0, 0},
        {"career 1 at its last level", {0, 16, 17, 18, 19}, {}, 0, 19, 1},
        {"career 2 at 30", {20, 21, 30}, {}, 1, 30, 0.5f},
        {"races at 45", {40, 41, 42, 43, 44, 45}, {}, 2, 45, 0.5f},
        {"races at 47", {40, 47}, {}, 2, 47, 1},
        {"races at 49", {40, 49}, {}, 2, 49, 1},
        {"races at 43", {40, 43}, {}, 2, 43, 0},
    };
    for (const Case& c : cases) {
        // The menu's run values outlive the menu object, so each row starts by clearing what the
        // one before left.
        MenuRunValues::Reset();
        MainMenu menu([&] {
            MainMenu::Returning();
            for (int i : c.unlocked) Prefs::SetInt(SaveKeys::Level(i), 1);
            for (int i : c.byVideo) Prefs::SetInt(SaveKeys::TryForFreeUnlockedLevel(i), 1);
        });
        OpenLevels(menu, c.mode);
        // Levels are numbered through all the modes: 0 to 19, 20 to 39, and 40 to 49 for the
        // races, which have ten. Every level of the mode is checked, so a second selector would be
        // caught too.
        const int first = c.mode * 20, count = c.mode == 2 ? 10 : 20;
        for (int i = first; i < first + count; ++i)
            EXPECT_EQ(menu.LevelChild(i, "Selector")->ActiveSelf(), i == c.furthest) << c.what << ", level " << i;
        // Each mode keeps its furthest level in a field of its own.
        const int frontier =
            c.mode == 0 ? CurrentRun().menu.currentLevelMode1
                        : (c.mode == 1 ? CurrentRun().menu.currentlevelMode2 : CurrentRun().menu.currentLevelMode3);
        EXPECT_EQ(frontier, c.furthest) << c.what;
        eng::Scrollbar* bar = (c.mode == 0 ? menu.mm->mScroll1 : (c.mode == 1 ? menu.mm->mScroll2 : menu.mm->mScroll3)).Get();
        // The player drags the list away; the pin holds it at the furthest level for a second.
        bar->SetValue(0.9f == c.pinned ? 0.1f : 0.9f);
        menu.Run(0.5);
        EXPECT_NEAR(bar->Value(), c.pinned, 1e-4f) << c.what;
        EXPECT_TRUE(menu.mm->isScroll) << c.what;
        // Together with the 0.5 s before, this makes 1.1 s, just past the one-second pin.
        menu.Run(0.6);
        EXPECT_FALSE(menu.mm->isScroll) << c.what << ": released after a second";
        // The same drag again, and now it has to stay.
        bar->SetValue(0.9f);
        menu.Run(0.1);
        EXPECT_NEAR(bar->Value(), 0.9f, 1e-4f) << c.what << ": the list is the player's again";
    }
}

TEST(LevelRefresh, ScrollValuesByLevelIndex) {
    // Levels lie on both sides of the steps: in the first career 3 gives 0 but 4 gives 0.25, and
    // 11 gives 0.5 but 12 gives 0.75. The races step to 0.5 at 44 and to 1 at 47. A level outside
    // a mode's range, such as 50 or -1, gives 0.
    struct Case {
        int level;
        float m1, m2, m3;
    } cases[] = {
        {0, 0, 0, 0}, {3, 0, 0, 0}, {4, 0.25f, 0, 0}, {11, 0.5f, 0, 0}, {12, 0.75f, 0, 0}, {19, 1, 0, 0},
        {20, 0, 0, 0}, {27, 0, 0.25f, 0}, {35, 0, 0.75f, 0}, {39, 0, 1, 0},
        {43, 0, 0, 0}, {44, 0, 0, 0.5f}, {46, 0, 0, 0.5f}, {47, 0, 0, 1}, {49, 0, 0, 1}, {50, 0, 0, 0}, {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The functions are static and work from the index alone, so no menu is built here.
        EXPECT_FLOAT_EQ(menu_manager::SliderValueMode1(c.level), c.m1) << c.level;
        EXPECT_FLOAT_EQ(menu_manager::SliderValueMode2(c.level), c.m2) << c.level;
        EXPECT_FLOAT_EQ(menu_manager::SliderValueMode3(c.level), c.m3) << c.level;
    }
}

TEST(ModeSelection, LockIconsStopAtTheFirstLockedMode) {
    MainMenu menu(MainMenu::Returning);
    ASSERT_TRUE(menu.Click("PlayBtn_Menu"));
    auto lock = [&](int m) { return menu.Find("ModeSelection_Btn_" + std::to_string(m) + "/ModeLock")->ActiveSelf(); };
    for (int m = 0; m < 4; ++m) EXPECT_FALSE(lock(m)) << "every mode opens at a menu start";
    // Mode 1 locked, mode 2 open but showing a stale lock: the pass stops at mode 1.
    Prefs::SetInt(SaveKeys::Mode(1), 0);
    menu.Find("ModeSelection_Btn_2/ModeLock")->SetActive(true);
    // False reports that a locked mode was met. The pass goes through the modes in order and ends
    // there, so the stale lock on mode 2 is neither removed nor confirmed.
    EXPECT_FALSE(menu.mm->Check_n_Unlock_modes());
    EXPECT_TRUE(lock(1));
    EXPECT_TRUE(lock(2)) << "modes after the first locked one are left as they were";
    // A locked mode opens the notice; its close button returns to the modes.
    ASSERT_TRUE(menu.Click("ModeSelection_Btn_1"));
    EXPECT_EQ(menu.ShownPanels(), "ModeLock_Panel");
    ASSERT_TRUE(menu.Click("Cross_ModeLockPanel"));
    EXPECT_EQ(menu.ShownPanels(), "modeSelection_panel");
}

// Mode 3 has no level list, so the click that opens levels in the other modes leads to the car
// selection here.
TEST(ModeSelection, FreeDriveGoesStraightToTheGarage) {
    MainMenu menu(MainMenu::Returning);
    ASSERT_TRUE(menu.Click("PlayBtn_Menu"));
    ASSERT_TRUE(menu.Click("ModeSelection_Btn_3"));
    EXPECT_EQ(CurrentRun().menu.CurrentMode, 3);
    EXPECT_EQ(menu.ShownPanels(), "carSelectionPanel");
    EXPECT_TRUE(menu.Shown("GarageSet"));
}

TEST(LevelChoice, ALevelIsStoredWithWhetherItsSuccessorIsOpen) {
    struct Case {
        const char* what;
        int level;
        bool nextOpen;
        bool byVideo;
    } cases[] = {
        {"plain level, next locked", 0, false, false},
        {"plain level, next open", 1, true, false},
        {"level opened by video", 5, false, true},
    };
    for (const Case& c : cases) {
        MenuRunValues::Reset();
        MainMenu menu([&] {
            MainMenu::Returning();
            // Opens every level up to the chosen one. The successor stays closed unless the row
            // asks for it, and that is the difference isAlreadyUnlocked has to report.
            for (int i = 0; i <= c.level; ++i) Prefs::SetInt(SaveKeys::Level(i), 1);
            if (c.nextOpen) Prefs::SetInt(SaveKeys::Level(c.level + 1), 1);
            if (c.byVideo) Prefs::SetInt(SaveKeys::TryForFreeUnlockedLevel(c.level), 1);
        });
        OpenLevels(menu, 0);
        ASSERT_TRUE(menu.Click("SelectLevelBtn_lvlSec_" + std::to_string(c.level))) << c.what;
        EXPECT_EQ(CurrentRun().menu.isAlreadyUnlocked, c.nextOpen) << c.what;
        EXPECT_EQ(CurrentRun().menu.TryFree, c.byVideo) << c.what;
        // A level opened by video is stored in videoRewardedLevel and leaves CurrentLevel alone.
        // It is 0 here because the run values were reset, so 5 must not show up in it.
        if (c.byVideo) {
            EXPECT_EQ(CurrentRun().menu.videoRewardedLevel, c.level) << c.what;
            EXPECT_EQ(CurrentRun().menu.CurrentLevel, 0) << c.what << ": the last ordinary choice stays";
        } else {
            EXPECT_EQ(CurrentRun().menu.CurrentLevel, c.level) << c.what;
        }
        EXPECT_EQ(menu.ShownPanels(), "carSelectionPanel") << c.what;
    }
}

// The menu is built without its second argument, so no video is ready. The click may leave only
// the toast: no video mark, no unlock and no confirmation.
TEST(TryForFree, OnThePhoneWithoutAVideoOnlyAToastShows) {
    MainMenu menu(MainMenu::Returning);
    OpenLevels(menu, 0);
    ASSERT_TRUE(menu.Click("TryForFree_6"));
    EXPECT_EQ(CurrentRun().notices.toastString, "Video is Not available yet");
    EXPECT_FALSE(Prefs::HasKey(SaveKeys::TryForFreeUnlockedLevel(6)));
    EXPECT_NE(Prefs::GetInt(SaveKeys::Level(6)), 1);
    EXPECT_FALSE(menu.Shown("Level_Unlocked"));
}

TEST(TryForFree, OnThePhoneTheLevelOpensAtOnceAndTheWatchedVideoShowsTheConfirmation) {
    // The second argument gives this menu a video to play, and the second that follows lets it get
    // ready before the badge is clicked.
    MainMenu menu(MainMenu::Returning, true);
    menu.Run(1.0);
    OpenLevels(menu, 0);
    ASSERT_TRUE(menu.Click("TryForFree_6"));
    // The unlock and its video mark are stored by the click itself; only the confirmation waits
    // for the video to end.
    EXPECT_EQ(Prefs::GetInt(SaveKeys::Level(6)), 1) << "open before the video ends";
    EXPECT_TRUE(Prefs::HasKey(SaveKeys::TryForFreeUnlockedLevel(6)));
    EXPECT_EQ(CurrentRun().menu.Reward_type, "lvl");
    // Long enough for the video to play through and deliver its reward.
    menu.Run(40);
    EXPECT_TRUE(menu.Shown("Level_Unlocked"));
    // The balance is still the one the returning player began with, although the same reward path
    // has run.
    EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 100) << "a level reward pays no coins";
    ASSERT_TRUE(menu.Click("TryForFree_Play"));
    // Playing from the confirmation sets the same values as choosing a video level from the list,
    // and goes on to the car selection.
    EXPECT_TRUE(CurrentRun().menu.TryFree);
    EXPECT_EQ(CurrentRun().menu.videoRewardedLevel, 6);
    EXPECT_FALSE(menu.Shown("Level_Unlocked"));
    EXPECT_EQ(menu.ShownPanels(), "carSelectionPanel");
}

TEST(TryForFree, OnTheEditorTheBadgeOpensTheLevelWithoutAVideo) {
    MainMenu menu([] {
        MainMenu::Returning();
        // The platform is switched in the setup callback, so the menu is built as on the editor.
        // There the confirmation appears straight after the click, with no frames run for a video.
        eng::Platform::SetPlatform(eng::PlatformKind::Editor);
    });
    OpenLevels(menu, 1);
    ASSERT_TRUE(menu.Click("TryForFree_24"));
    EXPECT_TRUE(menu.Shown("Level_Unlocked"));
    EXPECT_EQ(Prefs::GetInt(SaveKeys::Level(24)), 1);
    EXPECT_TRUE(Prefs::HasKey(SaveKeys::TryForFreeUnlockedLevel(24)));
    // Refreshed, the level shows open, but the selector stays on the career's real frontier.
    menu.mm->CheckAndUnlocklvl();
    EXPECT_FALSE(menu.LevelChild(24, "Lock")->ActiveSelf());
    EXPECT_FALSE(menu.LevelChild(24, "Selector")->ActiveSelf());
    EXPECT_TRUE(menu.LevelChild(20, "Selector")->ActiveSelf());
}
