// Scenario tests of finishing and leaving a stunt level: the finish, scoring, stars, coins, gift
// cars, Next and Skip.
#include "game/state/RunState.h"
#include "game/vehicle/PlayerCar.h"
#include "tests/scenarios/RaceFixture.h"
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/systems/ui/Text.h"
#include "engine/systems/ui/Toast.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Image.h"
#include "vehiclekit/ControlButton.h"
#include "vehiclekit/MobileControls.h"
#include "game/vehicle/StuntCarController.h"
#include "game/ads/adsManager.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/CheckPoint.h"
#include "game/stunt/coin_collection.h"
#include "game/stunt/Finish.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/audio/AudioBackend.h"

using namespace game;

using eng::Prefs;

// Reaching the finish first is what protects the player here. The same water contact is made while
// the level is still marked as nearly complete, so neither the lives nor the game status may
// change.
TEST(StuntLevel, WaterAfterTheFinishLineOnlySplashes) {
    StuntLevel lv(0);
    eng::GameObject* fin = lv.LevelObject("FinishLine(Clone)");
    ASSERT_NE(fin, nullptr);
    // Set one unit above the finish and turned to its angles, the car meets the trigger without
    // having to be driven there.
    lv.Teleport(fin->transform().Position() + eng::Vec3(0, 1, 0), fin->transform().EulerAngles());
    // The water must come after the finish has been registered. Without this wait the test could
    // not tell a protected splash from an ordinary one.
    ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->nearToComplete; }, 0.5));
    EXPECT_EQ(eng::Time::TimeScale(), 0.5f);
    lv.DropInWater();
    // Kept short so that the status is read before the finish sequence gets to scoring, which
    // would turn GamePlay into Complete.
    lv.Run(0.3);
    EXPECT_EQ(lv.gm->_chances, 4);
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
    EXPECT_TRUE(Boundary::instance->waterSplash) << "a splash all the same";
}

// Each row loads a fresh level, writes the inputs of the score by hand and calls GameComplete
// directly, so no driving or finish line is involved. Two or more lives give 3 stars, one gives 2
// and none gives 1, while a single watched video holds even a row with 4 lives at 1 star.
// Checkpoints add coins but do not affect the stars.
TEST(StuntLevel, CompletionScoresStarsCoinsAndUnlocks) {
    // mode 2 (races) doubles every score line and the total.
    struct Case { int mode, chances, videos, checkpoints; bool tryFree; int storedBefore, starsShown, starsStored; } cases[] = {
        {0, 4, 0, 3, false, 0, 3, 3},
        {0, 2, 0, 0, false, 0, 3, 3},
        {1, 1, 0, 2, false, 0, 2, 2},
        {0, 0, 0, 1, false, 0, 1, 1},
        {0, 4, 1, 2, false, 0, 1, 1},
        {0, 1, 0, 0, false, 3, 2, 3},  // stars never decrease
        {0, 4, 0, 1, true, 0, 3, 3},   // try-for-free: stars go to the level played, nothing unlocks
        {2, 4, 0, 3, false, 0, 3, 3},  // a race won with every life: 2 × (T + 30 + 400)
        {2, 1, 0, 5, false, 0, 2, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", lives " + std::to_string(c.chances) + ", checkpoints " +
                     std::to_string(c.checkpoints));
        StuntLevel lv(0);
        // Seeded after the level has loaded and before scoring. In the row with 3 stored stars the
        // player earns 2, so the panel shows 2 while the saved value has to stay at 3.
        Prefs::SetInt(SaveKeys::StarLevel(0), c.storedBefore);
        // A purse that does not start at zero shows that the reward is added to the balance and
        // does not replace it.
        Prefs::SetInt(SaveKeys::TotalCash, 100);
        CurrentRun().menu.TryFree = c.tryFree;
        CurrentRun().menu.CurrentMode = c.mode;
        lv.gm->_chances = c.chances;
        lv.gm->watchvideoCounter = c.videos;
        CurrentRun().level.CheckPoints = c.checkpoints;
        lv.gm->GameComplete();
        EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Complete);
        // The time part is the one random line: read it back, then every line is exact.
        const int k = c.mode == 2 ? 2 : 1;
        // The panel shows the time part already multiplied by the mode's factor, so it is divided
        // back to the base value before the range check. A shown 340 in mode 2 means T = 170.
        const int shownT = std::stoi(lv.gm->timeTxt->GetText());
        // Guards the division below: an odd number in mode 2 would mean that the time line had not
        // been doubled, and integer division would hide it.
        EXPECT_EQ(shownT % k, 0);
        const int T = shownT / k;
        EXPECT_GE(T, 100);
        EXPECT_LE(T, 299);
        EXPECT_EQ(lv.gm->checkPointTxt->GetText(), std::to_string(k * c.checkpoints * 10));
        EXPECT_EQ(lv.gm->NoCrashTxt->GetText(), std::to_string(k * c.chances * 100));
        const int total = std::stoi(lv.gm->totalTxt->GetText());
        // With 4 lives and 3 checkpoints, mode 0 gives T + 30 + 400, so between 530 and 729. Mode
        // 2 gives twice that, between 1060 and 1458.
        EXPECT_EQ(total, k * (T + c.checkpoints * 10 + c.chances * 100));
        EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 100 + total);
        EXPECT_EQ(Prefs::GetInt(SaveKeys::StarLevel(0)), c.starsStored);
        // Counts the active star objects, so the check covers how many are lit and not which ones.
        int shown = 0;
        for (auto& s : lv.gm->starObjs) shown += s->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.starsShown);
        EXPECT_EQ(lv.gm->starsText->GetText(),
                  c.starsShown == 1 ? std::string("You Got 1 Star") : "You Got " + std::to_string(c.starsShown) + " Stars");
        // Finishing level 0 opens level 1, except in a try-for-free run, where the key has to stay
        // at 0 even though stars and coins are still paid.
        EXPECT_EQ(Prefs::GetInt(SaveKeys::Level(1)), c.tryFree ? 0 : 1);
        // A second scoring does nothing.
        lv.gm->GameComplete();
        // Compared with the balance after the first call. If GameComplete paid again, the purse
        // would hold 100 + 2 × total.
        EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 100 + total);
        // The panel runs win, then success, then the stars.
        EXPECT_TRUE(lv.Shown(lv.gm->win));
        // Just over four seconds takes the panel past its win stage. The stars then wait for the
        // Continue call below and do not follow on a timer.
        lv.Run(4.1);
        EXPECT_FALSE(lv.Shown(lv.gm->win));
        EXPECT_TRUE(lv.Shown(lv.gm->success));
        lv.gm->OnBtn_ContinueCmplt();
        EXPECT_TRUE(lv.Shown(lv.gm->Star));
    }
}

// Walks two steps in one run: 18 to 19, which has a successor to load, then 19 to the menu,
// because the fixture content ends there.
TEST(StuntLevel, NextFromEighteenPlaysNineteenAndFromNineteenReturnsToTheMenu) {
    // The string is declared outside the block so that the raw pointer handed to the level stays
    // valid for as long as the level exists.
    const std::string dir = std::string(QH_SOURCE_DIR) + "/tests/fixtures/content";
    {
        StuntLevel lv(18, dir.c_str());
        ASSERT_EQ(CurrentRun().level.Current_Level, 18);
        lv.gm->GameComplete();
        lv.gm->OnBtn_Next();
        // The flag is raised by the button and must be lowered again once the next level is up, so
        // it is checked on both sides of the scene change.
        EXPECT_TRUE(CurrentRun().menu.isNext);
        lv.Run(1.2);
        EXPECT_EQ(CurrentRun().menu.CurrentLevel, 19);
        EXPECT_FALSE(CurrentRun().menu.isNext);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "GamePlay");
        // The change of scene brings a new manager. From here on the test goes through Instance,
        // because lv.gm was taken from the scene that has been left.
        ASSERT_TRUE(GameManager::Instance);
        EXPECT_EQ(CurrentRun().level.Current_Level, 19) << "a fresh scene on the next level";
        EXPECT_EQ(Prefs::GetInt(SaveKeys::Level(19)), 1);
        // Still 0 because level 19 remains to be played. Only the second Next, from 19, sets the
        // key.
        EXPECT_EQ(Prefs::GetInt(SaveKeys::GameComplete), 0);

        // Finishes level 19 through the new scene's manager, so the second step starts from the
        // state that the first one left and not from a prepared one.
        GameManager::Instance->GameComplete();
        GameManager::Instance->OnBtn_Next();
        lv.Run(1.2);
        EXPECT_EQ(Prefs::GetInt(SaveKeys::GameComplete), 1);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MainMenu");
    }
}

// Calls UpdateLevelData on its own, with no scene change, to check how the next level is chosen.
// Level 2 belongs to the first career, so currentLevelMode1 is the frontier concerned. A normal
// win there moves it from 2 to 3 and plays 3. A replay leaves it at 3 and plays 2 + 1. A free try
// ignores the level played and returns to frontier 1.
TEST(StuntLevel, NextFollowsTheFrontierOrTheNextLevel) {
    struct Case { bool tryFree, alreadyUnlocked; int frontierBefore, nextLevel, frontierAfter; } cases[] = {
        {false, false, 2, 3, 3},  // the frontier moves on
        {false, true, 3, 3, 3},   // a replay of an open level: just the next one
        {true, false, 1, 1, 1},   // try-for-free: back to the frontier
    };
    for (auto& c : cases) {
        StuntLevel lv(2);
        CurrentRun().menu.TryFree = c.tryFree;
        CurrentRun().menu.isAlreadyUnlocked = c.alreadyUnlocked;
        CurrentRun().menu.currentLevelMode1 = c.frontierBefore;
        lv.gm->UpdateLevelData();
        EXPECT_EQ(CurrentRun().menu.CurrentLevel, c.nextLevel);
        EXPECT_EQ(CurrentRun().menu.currentLevelMode1, c.frontierAfter);
    }
}

// A skip has to open the next level while leaving no trace of a win, so both the stars of level 1
// and the purse are compared with their values from before the skip.
TEST(StuntLevel, SkipUnlocksAndPlaysTheNextLevelWithoutStarsOrCoins) {
    StuntLevel lv(1);
    // On the Editor platform the skip goes through without a rewarded video. The setting is global
    // and outlives this level, so the test ends by setting Phone again.
    eng::Platform::SetPlatform(eng::PlatformKind::Editor);
    CurrentRun().menu.currentLevelMode1 = 1;
    Prefs::SetInt(SaveKeys::TotalCash, 100);
    lv.gm->OnBtn_SkipLevel();
    // The level stops as soon as the button is pressed, before the next scene has loaded.
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Halt);
    // Gives the delayed scene change time to happen. The checks below read the level that follows.
    lv.Run(1.2);
    EXPECT_EQ(CurrentRun().menu.CurrentLevel, 2);
    EXPECT_EQ(Prefs::GetInt(SaveKeys::Level(2)), 1);
    EXPECT_EQ(Prefs::GetInt(SaveKeys::StarLevel(1)), 0);
    EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 100);
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_EQ(CurrentRun().level.Current_Level, 2);
    eng::Platform::SetPlatform(eng::PlatformKind::Phone);
}

TEST(StuntLevel, SkipPastTheLastLevelOfAGroupGoesBackToTheLevelList) {
    // 39 is the second career's last level (40 is a race); in the fixture content 19 is the last
    // level with a file (it has no level 20).
    const std::string fixtures = std::string(QH_SOURCE_DIR) + "/tests/fixtures/content";
    // Both rows run on the fixture content. A row with fixtureContent false would pass a null
    // pointer for the directory, the same value other tests here give when they name no content of
    // their own.
    struct Case { int level; bool fixtureContent; } cases[] = {{19, true}, {39, true}};
    for (auto& c : cases) {
        StuntLevel lv(c.level, c.fixtureContent ? fixtures.c_str() : nullptr);
        eng::Platform::SetPlatform(eng::PlatformKind::Editor);
        (c.level < 20 ? CurrentRun().menu.currentLevelMode1 : CurrentRun().menu.currentlevelMode2) = c.level;
        // The frontier was set to the level played just above, in the field of that level's own
        // career, so the skip happens at the very end of what the player has opened.
        lv.gm->OnBtn_SkipLevel();
        lv.Run(1.2);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MainMenu") << c.level;
        EXPECT_TRUE(CurrentRun().level.isMovingBack);
        // The following level is unlocked even though the skip does not start it: 19 opens 20 and
        // 39 opens 40.
        EXPECT_EQ(Prefs::GetInt(SaveKeys::Level(c.level + 1)), 1);
        EXPECT_FALSE(CurrentRun().menu.TryFree);
        eng::Platform::SetPlatform(eng::PlatformKind::Phone);
    }
}

// A car number of 0 marks a level without a gift. Car 1 is expected at level 1 and again at level
// 41, so the rows depend on each new StuntLevel starting with that car not owned.
TEST(StuntLevel, GiftCarsByLevelOnlyWhenNotOwned) {
    struct Case { int level, car; } cases[] = {{1, 1}, {4, 2}, {6, 3}, {21, 4}, {24, 5}, {26, 6}, {41, 1}, {0, 0}, {3, 0}};
    for (auto& c : cases) {
        StuntLevel lv(0);
        // Only the menu's level number is changed. The loaded level stays 0, so the gift is chosen
        // by CurrentLevel and not by the scene.
        CurrentRun().menu.CurrentLevel = c.level;
        lv.gm->CheckForGiftCar();
        if (c.car == 0) {
            EXPECT_FALSE(lv.Shown(lv.gm->FreeCarGiftPanel)) << c.level;
            continue;
        }
        EXPECT_EQ(Prefs::GetString(SaveKeys::Vehicle(c.car)), "Purchased") << c.level;
        EXPECT_EQ(Prefs::GetInt(SaveKeys::CurrentVehicle), c.car);
        EXPECT_TRUE(lv.Shown(lv.gm->FreeCarGiftPanel));
        // Gift pictures are indexed from 0 while gift cars are numbered from 1, so car 4 is shown
        // by giftCars[3].
        EXPECT_TRUE(lv.Shown(lv.gm->giftCars[c.car - 1]));
        lv.gm->CloseGiftCarPanel();
        EXPECT_FALSE(lv.Shown(lv.gm->FreeCarGiftPanel));
        // Selects another car before asking again. If the gift were repeated, the selection would
        // jump back to c.car and the last check of the row would catch it.
        Prefs::SetInt(SaveKeys::CurrentVehicle, 0);
        lv.gm->CheckForGiftCar();
        EXPECT_FALSE(lv.Shown(lv.gm->FreeCarGiftPanel)) << "an owned car is not given twice";
        EXPECT_EQ(Prefs::GetInt(SaveKeys::CurrentVehicle), 0);
    }
}

// The callback turns sound on as part of building the level, so that the pickup's chime is really
// played and can be counted.
TEST(StuntLevel, ACoinCountsOnce) {
    StuntLevel lv(0, nullptr, [] { Prefs::SetInt(SaveKeys::Sound, 1); });
    eng::GameObject* coin = lv.LevelObject("Coin(Clone)");
    ASSERT_NE(coin, nullptr);
    // The play count is cumulative, so the chime is measured against this starting value.
    const int chimes = eng::AudioBackend::PlayCount("coin");
    // Drives through the coin three times. Each pass moves the car onto it and then 40 units away,
    // with 0.2 s after each move so that physics sees both the entry and the exit. Without leaving
    // in between, later passes would not be new contacts.
    for (int i = 0; i < 3; ++i) {
        lv.Teleport(coin->transform().Position() - eng::Vec3(0, 1.0f, 0));
        lv.Run(0.2);
        lv.Teleport(coin->transform().Position() + eng::Vec3(40, 0, 0));
        lv.Run(0.2);
    }
    EXPECT_TRUE(coin->GetComponent<coin_collection>()->isTrigger);
    eng::Transform* burst = coin->transform().Find("CoinBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->gameObject().ActiveSelf()) << "the pickup bursts into sparks";
    // Leaves time for any late or repeated count to arrive before the total is read.
    lv.Run(3);
    EXPECT_EQ(lv.gm->coinsCount, 1);
    EXPECT_EQ(lv.gm->_coinsCount->GetText(), "1");
    EXPECT_EQ(eng::AudioBackend::PlayCount("coin"), chimes + 1) << "its own chime, not the button click";
}

TEST(StuntLevel, AskingForAReviveVideoCapsTheLevelAtOneStar) {
    StuntLevel lv(0);
    // Marks a rewarded video as ready so that the revive request can go ahead.
    adsManager::Instance->isRewardedVideoAdLoaded = true;
    lv.gm->WatchAdToRevive();
    EXPECT_EQ(lv.gm->Reward_type, "Revive");
    // The counter rises when the video is asked for. No reward has been delivered at this point.
    EXPECT_EQ(lv.gm->watchvideoCounter, 1);
    // The status is put back by hand so that scoring starts from a level in play.
    lv.gm->_GameStatus = CurrentGameStatus::GamePlay;
    lv.gm->GameComplete();
    // The untouched life count of a new level would be worth 3 stars, so the 1 stored here comes
    // from the video counter.
    EXPECT_EQ(Prefs::GetInt(SaveKeys::StarLevel(0)), 1);
}

TEST(StuntLevel, TheFinishRunsSlowMotionTheCutsceneAndThenScores) {
    StuntLevel lv(0, nullptr, [] { Prefs::SetInt(SaveKeys::Sound, 1); });
    eng::GameObject* fin = lv.LevelObject("FinishLine(Clone)");
    ASSERT_NE(fin, nullptr);
    auto* finish = fin->GetComponent<Finish>();
    const int cheers = eng::AudioBackend::PlayCount("cheer");
    lv.Teleport(fin->transform().Position() + eng::Vec3(0, 1, 0), fin->transform().EulerAngles());
    // The clock for all the waits below starts at this trigger, so it has to be seen before any of
    // them runs.
    ASSERT_TRUE(lv.RunUntil([&] { return finish->_isTrigger; }, 0.5));
    EXPECT_EQ(eng::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(lv.Shown(lv.gm->GamePlay_Panel)) << "every panel goes at the line";
    EXPECT_TRUE(lv.Shown(lv.gm->FinishSound));
    EXPECT_TRUE(dynamic_cast<StuntCarController*>(game::PlayerCar::Vehicle())->IsAutoControl);
    // Each wait ends slightly past a round mark, which keeps the checks from depending on the
    // exact frame in which a stage begins.
    lv.Run(1.05);
    EXPECT_TRUE(finish->_parti[1]->ActiveSelf());
    EXPECT_FALSE(finish->_parti[3]->ActiveSelf()) << "one burst every half second of real time";
    lv.Run(1.0);
    EXPECT_FALSE(lv.Car().ActiveSelf()) << "from 2 s the car is hidden";
    // The cutscene has its own set of cars, indexed by the player's current car, and shows the
    // matching one while the driven car is hidden.
    EXPECT_TRUE(finish->cars[lv.gm->Current_Car]->ActiveSelf());
    EXPECT_TRUE(finish->finishCutsceneCamera->gameObject().ActiveSelf());
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay) << "scoring waits for the cutscene";
    lv.Run(2.1);
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Complete);
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Prefs::GetInt(SaveKeys::StarLevel(0)), 3);
    lv.Run(4.1);
    EXPECT_FALSE(finish->finishCutsceneCamera->gameObject().ActiveSelf());
    EXPECT_TRUE(lv.gm->MainCamera->gameObject().ActiveInHierarchy());
    // Only an increase is required, so the number of cheers in one finish is left open.
    EXPECT_GT(eng::AudioBackend::PlayCount("cheer"), cheers);
}

// Next and Skip at the ends of the groups: the last level of each career and of the races goes
// back to the menu, any other level plays its successor in a fresh scene of its own kind.
TEST(StuntLevel, NextAndSkipAtTheEndsOfTheGroups) {
    struct Case {
        int level;
        bool skip;
        const char* scene;  // where the player lands
        int gameComplete;   // "GameComplete" afterwards
        int unlocked;       // a level whose "level" key is 1 afterwards
        bool levelList;     // the menu opens the level list (isMovingBack)
    } cases[] = {
        {38, false, "GamePlay", 0, 39, false},
        {39, false, "MainMenu", 1, -1, false},
        {39, true, "MainMenu", 0, 40, true},
        {40, false, "GamePlay_Multiplayer", 0, 41, false},
        {40, true, "GamePlay_Multiplayer", 0, 41, false},
        {48, false, "GamePlay_Multiplayer", 0, 49, false},
        {49, false, "MainMenu", 1, -1, false},
        {49, true, "MainMenu", 0, -1, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.skip ? "Skip" : "Next") + " from " + std::to_string(c.level));
        // Only one of the two is created per row, because career levels and races need different
        // fixtures. Holding both pointers out here keeps the chosen one alive through the checks
        // at the end of the row.
        std::unique_ptr<StuntLevel> stunt;
        std::unique_ptr<Race> race;
        if (c.level < 40) stunt = std::make_unique<StuntLevel>(c.level);
        else race = std::make_unique<Race>(c.level);
        // Valid only until the scene changes. After the run below the manager is reached through
        // GameManager::Instance.
        GameManager* gm = stunt ? stunt->gm : race->gm;
        ASSERT_NE(gm, nullptr);
        ASSERT_EQ(CurrentRun().level.Current_Level, c.level);
        eng::Platform::SetPlatform(eng::PlatformKind::Editor);  // skips need no video
        // The frontier of the group stands at the level played, as after a first win there.
        (c.level < 20   ? CurrentRun().menu.currentLevelMode1
         : c.level < 40 ? CurrentRun().menu.currentlevelMode2
                        : CurrentRun().menu.currentLevelMode3) = c.level;
        if (c.skip) {
            gm->OnBtn_SkipLevel();
        } else {
            // Sets the playing state directly, so the win is scored whatever state the level or
            // race has started in.
            gm->_GameStatus = CurrentGameStatus::GamePlay;
            gm->GameComplete();
            gm->OnBtn_Next();
        }
        if (stunt) stunt->Run(1.3);
        else race->Run(1.3);
        // Restored before the final checks, because a failing ASSERT leaves the test at once and
        // would otherwise carry the Editor setting into later tests.
        eng::Platform::SetPlatform(eng::PlatformKind::Phone);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), c.scene);
        // Separates winning from skipping at the same level: Next from 39 sets the key to 1, Skip
        // from 39 leaves it at 0.
        EXPECT_EQ(Prefs::GetInt(SaveKeys::GameComplete), c.gameComplete);
        // A value of -1 means the row makes no claim about unlocking.
        if (c.unlocked >= 0) EXPECT_EQ(Prefs::GetInt(SaveKeys::Level(c.unlocked)), 1);
        EXPECT_EQ(CurrentRun().level.isMovingBack, c.levelList);
        if (std::string(c.scene) != "MainMenu") {
            ASSERT_TRUE(GameManager::Instance);
            EXPECT_EQ(CurrentRun().level.Current_Level, c.level + 1) << "a fresh scene on the next level";
        }
    }
}

// The group of the level just played decides which frontier moves: 0-19 the first career's,
// 20-39 the second's, 40-49 the races'.
TEST(StuntLevel, TheFrontierThatMovesIsTheGroupOfTheLevelPlayed) {
    struct Case { int level; int first, second, races; } cases[] = {
        {0, 6, 25, 45}, {19, 6, 25, 45}, {20, 5, 26, 45}, {39, 5, 26, 45}, {40, 5, 25, 46}, {49, 5, 25, 46},
    };
    // One loaded level serves all rows. Only the number of the level played is replaced, since
    // UpdateLevelData is called without starting a scene.
    StuntLevel lv(0);
    for (auto& c : cases) {
        CurrentRun().menu.TryFree = false;
        CurrentRun().menu.isAlreadyUnlocked = false;
        // All three frontiers are reset for every row, each inside its own group, so exactly one
        // of them may end up one higher than this.
        CurrentRun().menu.currentLevelMode1 = 5;
        CurrentRun().menu.currentlevelMode2 = 25;
        CurrentRun().menu.currentLevelMode3 = 45;
        CurrentRun().level.Current_Level = c.level;
        lv.gm->UpdateLevelData();
        EXPECT_EQ(CurrentRun().menu.currentLevelMode1, c.first) << c.level;
        EXPECT_EQ(CurrentRun().menu.currentlevelMode2, c.second) << c.level;
        EXPECT_EQ(CurrentRun().menu.currentLevelMode3, c.races) << c.level;
        // The next level follows the frontier that moved and not the level played: after level 0
        // it is 6, and after level 49 it is 46.
        EXPECT_EQ(CurrentRun().menu.CurrentLevel, c.level < 20   ? c.first
                                                  : c.level < 40 ? c.second
                                                                 : c.races)
            << c.level;
    }
    // Puts back the number of the level that is really loaded before the fixture is torn down.
    CurrentRun().level.Current_Level = 0;
}
