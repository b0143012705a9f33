// Scenario tests of a stunt level: start, clock, checkpoints and respawn, water, lives, revive,
// pause, completion and the leaving buttons, on the headless "GamePlay" scene.
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "vehiclekit/ControlButton.h"
#include "vehiclekit/MobileControls.h"
#include "game/vehicle/StuntCarController.h"
#include "game/ads/adsManager.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/CheckPoint.h"
#include "game/stunt/coin_collection.h"
#include "game/stunt/Finish.h"
#include "engine/render/Camera.h"
#include "engine/audio/AudioBackend.h"

using eng::Prefs;

TEST(StuntLevel, StartsWithTheLevelNameFourLivesAndTheWaterUnderTheCourse) {
    StuntLevel lv(0);
    EXPECT_EQ(lv.gm->levelNumText->GetText(), "Level : 1");
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
    EXPECT_EQ(lv.gm->_chances, 4);
    for (auto& life : lv.gm->FourLives) EXPECT_TRUE(lv.Shown(life));
    EXPECT_TRUE(lv.Shown(lv.gm->Water));
    EXPECT_EQ(lv.Car().Tag(), "Player");
    EXPECT_LT(lv.WaterY() + 20, lv.CarPosition().y) << "the course hangs high above the water";
    EXPECT_EQ(GameManager::CheckPoints, 0);
}

TEST(StuntLevel, ClockReadsHoursMinutesSecondsAndStandsStillWhilePaused) {
    StuntLevel lv(0);
    lv.gm->time = 3720;
    lv.Run(5.05);
    EXPECT_EQ(lv.gm->counterText->GetText(), "01:02:05");
    lv.gm->OnBtn_Pause();
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Pause);
    lv.Run(0.05);
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f) << "time stops one frame after the press";
    const float t = lv.gm->time;
    lv.Run(3);
    EXPECT_EQ(lv.gm->time, t);
    EXPECT_EQ(lv.gm->counterText->GetText(), "01:02:05");
    lv.gm->OnBtn_Resume();
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    lv.Run(1.0);
    EXPECT_EQ(lv.gm->counterText->GetText(), "01:02:06");
}

TEST(StuntLevel, RespawnBeforeAnyCheckpointIsThreeAboveTheWaterContactWithNoRotation) {
    StuntLevel lv(0);
    lv.Teleport({300, lv.WaterY() - 0.5f, 300}, {10, 70, 5});
    ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->_GameStatus == CurrentGameStatus::Fail; }, 1.0));
    const eng::Vec3 contact = lv.CarPosition();
    ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->_chances == 3; }, 2.0));
    EXPECT_EQ(lv.gm->PlayerBody()->Constraints(), eng::RigidbodyConstraints::FreezeAll);
    EXPECT_TRUE(Boundary::instance->isTrigger) << "the water re-arms only when the car is placed";
    lv.Run(0.05);
    const eng::Vec3 p = lv.CarPosition();
    EXPECT_NEAR(p.x, contact.x, 0.05);
    EXPECT_NEAR(p.z, contact.z, 0.05);
    EXPECT_NEAR(p.y, contact.y + 3, 0.3);
    const eng::Vec3 e = lv.Car().transform().EulerAngles();
    EXPECT_NEAR(std::fmod(e.x + 180, 360) - 180, 0, 0.5);
    EXPECT_NEAR(std::fmod(e.y + 180, 360) - 180, 0, 0.5);
    EXPECT_EQ(lv.gm->PlayerBody()->Constraints(), eng::RigidbodyConstraints::None);
    EXPECT_FALSE(Boundary::instance->isTrigger);
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
    EXPECT_FALSE(lv.Shown(lv.gm->FourLives[3]));
}

TEST(StuntLevel, RespawnAfterACheckpointIsFiveBelowItFacingItsWayFrozenForAMoment) {
    StuntLevel lv(0);
    eng::GameObject* cp = lv.LevelObject("CheckPoint(Clone)");
    ASSERT_NE(cp, nullptr);
    const eng::Vec3 cpPos = cp->transform().Position();
    lv.Teleport(cpPos - eng::Vec3(0, 4, 0), cp->transform().EulerAngles());
    ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->ChkPoint_Count == 1; }, 0.5));
    EXPECT_EQ(GameManager::CheckPoints, 1);
    EXPECT_TRUE(lv.gm->isCheckPointCrossed);
    EXPECT_FALSE(cp->GetComponent<CheckPoint>()->_sprite->ActiveSelf()) << "the marker goes once passed";
    lv.Run(0.5);
    EXPECT_EQ(lv.gm->ChkPoint_Count, 1) << "a checkpoint counts once";

    lv.DropInWater();
    ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->_chances == 3; }, 2.0));
    EXPECT_EQ(lv.gm->PlayerBody()->Constraints(), eng::RigidbodyConstraints::FreezeAll);
    EXPECT_TRUE(Boundary::instance->isTrigger);
    lv.engine.Frame(1 / 60.f);
    const eng::Vec3 p = lv.CarPosition();
    EXPECT_NEAR(p.x, cpPos.x, 0.05);
    EXPECT_NEAR(p.y, cpPos.y - 5, 0.05);
    EXPECT_NEAR(p.z, cpPos.z, 0.05);
    EXPECT_FALSE(Boundary::instance->isTrigger);
    EXPECT_EQ(lv.gm->PlayerBody()->Constraints(), eng::RigidbodyConstraints::None);
    EXPECT_NEAR(glm::length(lv.gm->PlayerBody()->Velocity()), 0, 0.5);
    lv.Run(2);
    EXPECT_EQ(lv.gm->_chances, 3) << "the car lands on the road under the checkpoint";
}

TEST(StuntLevel, WaterAfterTheFinishLineOnlySplashes) {
    StuntLevel lv(0);
    eng::GameObject* fin = lv.LevelObject("FinishLine(Clone)");
    ASSERT_NE(fin, nullptr);
    lv.Teleport(fin->transform().Position() + eng::Vec3(0, 1, 0), fin->transform().EulerAngles());
    ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->nearToComplete; }, 0.5));
    EXPECT_EQ(eng::Time::TimeScale(), 0.5f);
    lv.DropInWater();
    lv.Run(0.3);
    EXPECT_EQ(lv.gm->_chances, 4);
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
    EXPECT_TRUE(Boundary::instance->waterSplash) << "a splash all the same";
}

TEST(StuntLevel, ALossDuringPauseDoesNothing) {
    StuntLevel lv(0);
    lv.gm->OnBtn_Pause();
    lv.gm->GameFail();
    lv.Run(2);
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Pause);
    EXPECT_EQ(lv.gm->_chances, 4);
    EXPECT_TRUE(lv.Shown(lv.gm->Pasue_Panel));
}

TEST(StuntLevel, FourLivesThenTheReviveOfferOrTheFailurePanel) {
    for (bool videoLoaded : {false, true}) {
        StuntLevel lv(0);
        // The run's ad manager, with no ad service behind it: nothing loads unless we say so.
        adsManager* ads = adsManager::Instance.Get();
        ASSERT_NE(ads, nullptr);
        ads->isRewardedVideoAdLoaded = false;
        for (int lives = 4; lives >= 1; --lives) {
            lv.gm->GameFail();
            EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Fail);
            lv.Run(1.1);
            EXPECT_EQ(lv.gm->_chances, lives - 1);
            EXPECT_FALSE(lv.Shown(lv.gm->FourLives[lives - 1]));
            EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
            EXPECT_TRUE(lv.Shown(lv.gm->GamePlay_Panel));
        }
        ads->isRewardedVideoAdLoaded = videoLoaded;
        lv.gm->GameFail();
        lv.Run(1.1);
        EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Fail);
        EXPECT_EQ(lv.Shown(lv.gm->Revive_Panel), videoLoaded);
        EXPECT_EQ(lv.Shown(lv.gm->Fail_Panel), !videoLoaded);
        if (videoLoaded) {
            EXPECT_FALSE(lv.Shown(lv.gm->NothanksButton));
            lv.Run(3.0);
            EXPECT_TRUE(lv.Shown(lv.gm->NothanksButton)) << "the decline button comes 3 s after the panel";
            lv.gm->CloseRevival();
            EXPECT_TRUE(lv.Shown(lv.gm->Fail_Panel));
            EXPECT_FALSE(lv.Shown(lv.gm->Revive_Panel));
        }
    }
}

TEST(StuntLevel, CompletionScoresStarsCoinsAndUnlocks) {
    struct Case { int chances, videos, checkpoints; bool tryFree; int storedBefore, starsShown, starsStored; } cases[] = {
        {4, 0, 3, false, 0, 3, 3},
        {2, 0, 0, false, 0, 3, 3},
        {1, 0, 2, false, 0, 2, 2},
        {0, 0, 1, false, 0, 1, 1},
        {4, 1, 2, false, 0, 1, 1},
        {1, 0, 0, false, 3, 2, 3},  // stars never decrease
        {4, 0, 1, true, 0, 3, 3},   // try-for-free: stars go to the level played, nothing unlocks
    };
    for (auto& c : cases) {
        StuntLevel lv(0);
        Prefs::SetInt(SaveKeys::StarLevel(0), c.storedBefore);
        Prefs::SetInt(SaveKeys::TotalCash, 100);
        menu_manager::TryFree = c.tryFree;
        lv.gm->_chances = c.chances;
        lv.gm->watchvideoCounter = c.videos;
        GameManager::CheckPoints = c.checkpoints;
        lv.gm->GameComplete();
        EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Complete);
        const int total = std::stoi(lv.gm->totalTxt->GetText());
        const int base = c.checkpoints * 10 + c.chances * 100;
        EXPECT_GE(total, 100 + base);
        EXPECT_LE(total, 299 + base);
        EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 100 + total);
        EXPECT_EQ(Prefs::GetInt(SaveKeys::StarLevel(0)), c.starsStored);
        int shown = 0;
        for (auto& s : lv.gm->starObjs) shown += s->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.starsShown);
        EXPECT_EQ(lv.gm->starsText->GetText(),
                  c.starsShown == 1 ? std::string("You Got 1 Star") : "You Got " + std::to_string(c.starsShown) + " Stars");
        EXPECT_EQ(Prefs::GetInt(SaveKeys::Level(1)), c.tryFree ? 0 : 1);
        // A second scoring does nothing.
        lv.gm->GameComplete();
        EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 100 + total);
        // The panel runs win, then success, then the stars.
        EXPECT_TRUE(lv.Shown(lv.gm->win));
        lv.Run(4.1);
        EXPECT_FALSE(lv.Shown(lv.gm->win));
        EXPECT_TRUE(lv.Shown(lv.gm->success));
        lv.gm->OnBtn_ContinueCmplt();
        EXPECT_TRUE(lv.Shown(lv.gm->Star));
    }
}

TEST(StuntLevel, NextFromEighteenPlaysNineteenAndFromNineteenReturnsToTheMenu) {
    const std::string dir = std::string(QH_SOURCE_DIR) + "/tests/fixtures/content";
    {
        StuntLevel lv(18, dir.c_str());
        ASSERT_EQ(GameManager::Current_Level, 18);
        lv.gm->GameComplete();
        lv.gm->OnBtn_Next();
        EXPECT_TRUE(menu_manager::isNext);
        lv.Run(1.2);
        EXPECT_EQ(menu_manager::CurrentLevel, 19);
        EXPECT_FALSE(menu_manager::isNext);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "GamePlay");
        ASSERT_TRUE(GameManager::Instance);
        EXPECT_EQ(GameManager::Current_Level, 19) << "a fresh scene on the next level";
        EXPECT_EQ(Prefs::GetInt(SaveKeys::Level(19)), 1);
        EXPECT_EQ(Prefs::GetInt(SaveKeys::GameComplete), 0);

        GameManager::Instance->GameComplete();
        GameManager::Instance->OnBtn_Next();
        lv.Run(1.2);
        EXPECT_EQ(Prefs::GetInt(SaveKeys::GameComplete), 1);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MainMenu");
    }
}

TEST(StuntLevel, NextFollowsTheFrontierOrTheNextLevel) {
    struct Case { bool tryFree, alreadyUnlocked; int frontierBefore, nextLevel, frontierAfter; } cases[] = {
        {false, false, 2, 3, 3},  // the frontier moves on
        {false, true, 3, 3, 3},   // a replay of an open level: just the next one
        {true, false, 1, 1, 1},   // try-for-free: back to the frontier
    };
    for (auto& c : cases) {
        StuntLevel lv(2);
        menu_manager::TryFree = c.tryFree;
        menu_manager::isAlreadyUnlocked = c.alreadyUnlocked;
        menu_manager::currentLevelMode1 = c.frontierBefore;
        lv.gm->UpdateLevelData();
        EXPECT_EQ(menu_manager::CurrentLevel, c.nextLevel);
        EXPECT_EQ(menu_manager::currentLevelMode1, c.frontierAfter);
    }
}

TEST(StuntLevel, SkipUnlocksAndPlaysTheNextLevelWithoutStarsOrCoins) {
    StuntLevel lv(1);
    eng::Platform::SetPlatform(eng::PlatformKind::Editor);
    menu_manager::currentLevelMode1 = 1;
    Prefs::SetInt(SaveKeys::TotalCash, 100);
    lv.gm->OnBtn_SkipLevel();
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Halt);
    lv.Run(1.2);
    EXPECT_EQ(menu_manager::CurrentLevel, 2);
    EXPECT_EQ(Prefs::GetInt(SaveKeys::Level(2)), 1);
    EXPECT_EQ(Prefs::GetInt(SaveKeys::StarLevel(1)), 0);
    EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 100);
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_EQ(GameManager::Current_Level, 2);
    eng::Platform::SetPlatform(eng::PlatformKind::Phone);
}

TEST(StuntLevel, SkipPastTheLastLevelOfAGroupGoesBackToTheLevelList) {
    // 39 is the second career's last level (40 is a race); 4 is the last level with a file so far.
    const std::string fixtures = std::string(QH_SOURCE_DIR) + "/tests/fixtures/content";
    struct Case { int level; bool fixtureContent; } cases[] = {{4, false}, {39, true}};
    for (auto& c : cases) {
        StuntLevel lv(c.level, c.fixtureContent ? fixtures.c_str() : nullptr);
        eng::Platform::SetPlatform(eng::PlatformKind::Editor);
        (c.level < 20 ? menu_manager::currentLevelMode1 : menu_manager::currentlevelMode2) = c.level;
        lv.gm->OnBtn_SkipLevel();
        lv.Run(1.2);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MainMenu") << c.level;
        EXPECT_TRUE(GameManager::isMovingBack);
        EXPECT_EQ(Prefs::GetInt(SaveKeys::Level(c.level + 1)), 1);
        EXPECT_FALSE(menu_manager::TryFree);
        eng::Platform::SetPlatform(eng::PlatformKind::Phone);
    }
}

TEST(StuntLevel, GiftCarsByLevelOnlyWhenNotOwned) {
    struct Case { int level, car; } cases[] = {{1, 1}, {4, 2}, {6, 3}, {21, 4}, {24, 5}, {26, 6}, {41, 1}, {0, 0}, {3, 0}};
    for (auto& c : cases) {
        StuntLevel lv(0);
        menu_manager::CurrentLevel = c.level;
        lv.gm->CheckForGiftCar();
        if (c.car == 0) {
            EXPECT_FALSE(lv.Shown(lv.gm->FreeCarGiftPanel)) << c.level;
            continue;
        }
        EXPECT_EQ(Prefs::GetString(SaveKeys::Vehicle(c.car)), "Purchased") << c.level;
        EXPECT_EQ(Prefs::GetInt(SaveKeys::CurrentVehicle), c.car);
        EXPECT_TRUE(lv.Shown(lv.gm->FreeCarGiftPanel));
        EXPECT_TRUE(lv.Shown(lv.gm->giftCars[c.car - 1]));
        lv.gm->CloseGiftCarPanel();
        EXPECT_FALSE(lv.Shown(lv.gm->FreeCarGiftPanel));
        Prefs::SetInt(SaveKeys::CurrentVehicle, 0);
        lv.gm->CheckForGiftCar();
        EXPECT_FALSE(lv.Shown(lv.gm->FreeCarGiftPanel)) << "an owned car is not given twice";
        EXPECT_EQ(Prefs::GetInt(SaveKeys::CurrentVehicle), 0);
    }
}

TEST(StuntLevel, ACoinCountsOnce) {
    StuntLevel lv(0);
    eng::GameObject* coin = lv.LevelObject("Coin(Clone)");
    ASSERT_NE(coin, nullptr);
    const int chimes = eng::AudioBackend::PlayCount("click");
    for (int i = 0; i < 3; ++i) {
        lv.Teleport(coin->transform().Position() - eng::Vec3(0, 1.0f, 0));
        lv.Run(0.2);
        lv.Teleport(coin->transform().Position() + eng::Vec3(40, 0, 0));
        lv.Run(0.2);
    }
    EXPECT_TRUE(coin->GetComponent<coin_collection>()->isTrigger);
    lv.Run(3);
    EXPECT_EQ(lv.gm->coinsCount, 1);
    EXPECT_EQ(lv.gm->_coinsCount->GetText(), "1");
    EXPECT_EQ(eng::AudioBackend::PlayCount("click"), chimes + 1);
}

TEST(StuntLevel, TheReviveOfferRunsOutIntoTheFailurePanel) {
    StuntLevel lv(0);
    adsManager::Instance->isRewardedVideoAdLoaded = true;
    lv.gm->_chances = 0;
    lv.gm->GameFail();
    lv.Run(1.1);
    ASSERT_TRUE(lv.Shown(lv.gm->Revive_Panel));
    lv.Run(9.5);
    EXPECT_TRUE(lv.Shown(lv.gm->Revive_Panel)) << "the offer stands for 10 s";
    lv.Run(1.0);
    EXPECT_FALSE(lv.Shown(lv.gm->Revive_Panel));
    EXPECT_TRUE(lv.Shown(lv.gm->Fail_Panel));
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Fail);
}

TEST(StuntLevel, VideoRequestsWithoutAVideoShowTheirOwnToast) {
    struct Case { bool revive; const char* toast; } cases[] = {
        {true, "Video is not ready yet"}, {false, "Video is not Ready yet"}};
    for (auto& c : cases) {
        StuntLevel lv(0);
        adsManager::Instance->isRewardedVideoAdLoaded = false;
        eng::Platform::SetPlatform(eng::PlatformKind::Phone);
        if (c.revive) lv.gm->WatchAdToRevive();
        else lv.gm->OnBtn_SkipLevel();
        EXPECT_EQ(eng::Toast::Current(), c.toast);
        EXPECT_EQ(lv.gm->Reward_type, "");
        EXPECT_EQ(lv.gm->watchvideoCounter, 0);
        EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
    }
}

TEST(StuntLevel, AskingForAReviveVideoCapsTheLevelAtOneStar) {
    StuntLevel lv(0);
    adsManager::Instance->isRewardedVideoAdLoaded = true;
    lv.gm->WatchAdToRevive();
    EXPECT_EQ(lv.gm->Reward_type, "Revive");
    EXPECT_EQ(lv.gm->watchvideoCounter, 1);
    lv.gm->_GameStatus = CurrentGameStatus::GamePlay;
    lv.gm->GameComplete();
    EXPECT_EQ(Prefs::GetInt(SaveKeys::StarLevel(0)), 1);
}

TEST(StuntLevel, TheSchemeButtonSwapsSchemesAndPicture) {
    StuntLevel lv(0);
    EXPECT_EQ(vk::ControlSettings::Scheme(), vk::ControlSettings::kTouchButtons);
    EXPECT_EQ(lv.gm->ChngCtrlButton->sprite, lv.gm->ButtonSprite);
    struct Step { int scheme; const std::string& sprite; } steps[] = {
        {vk::ControlSettings::kSteeringWheel, lv.gm->SteeringSprite}, {vk::ControlSettings::kTouchButtons, lv.gm->ButtonSprite}};
    for (auto& st : steps) {
        eng::Button* b = lv.engine.Scenes().Active()->Find("ChangeControl")->GetComponent<eng::Button>();
        ASSERT_TRUE(b->Click());
        EXPECT_EQ(vk::ControlSettings::Scheme(), st.scheme);
        EXPECT_EQ(lv.gm->ChngCtrlButton->sprite, st.sprite);
    }
    vk::ControlSettings::SetScheme(5);  // a scheme of the package this button leaves alone
    lv.gm->ChangeControl();
    EXPECT_EQ(vk::ControlSettings::Scheme(), 5);
    EXPECT_EQ(lv.gm->ChngCtrlButton->sprite, lv.gm->ButtonSprite);
}

TEST(StuntLevel, PauseHidesTheSteeringWheelAndResumeBringsItBack) {
    StuntLevel lv(0);
    vk::ControlSettings::SetScheme(vk::ControlSettings::kSteeringWheel);
    lv.Run(0.1);
    ASSERT_TRUE(lv.gm->SteeringWheel && lv.gm->steeringNOS);
    EXPECT_TRUE(lv.Shown(lv.gm->SteeringWheel));
    lv.engine.Scenes().Active()->Find("pauseBtn")->GetComponent<eng::Button>()->Click();
    EXPECT_FALSE(lv.gm->SteeringWheel->ActiveSelf());
    EXPECT_FALSE(lv.gm->steeringNOS->ActiveSelf());
    EXPECT_FALSE(lv.Shown(lv.gm->SteeringWheel_Panel));
    lv.Run(0.1);
    lv.engine.Scenes().Active()->Find("OnBtn_Resume")->GetComponent<eng::Button>()->Click();
    EXPECT_TRUE(lv.Shown(lv.gm->SteeringWheel));
    EXPECT_TRUE(lv.Shown(lv.gm->steeringNOS));
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
}

TEST(StuntLevel, GasAndNitroStopRespondingWhileTheCarIsLongInTheAir) {
    StuntLevel lv(0);
    auto* controls = lv.gm->mobileButtons.Get();
    ASSERT_NE(controls, nullptr);
    for (bool grounded : {false, true, false, true}) {
        lv.gm->playerInAir(grounded);
        EXPECT_EQ(controls->gasButton->responds, grounded);
        EXPECT_EQ(controls->nitroButton->responds, grounded);
        EXPECT_TRUE(controls->brakeButton->responds) << "only gas and nitro grey out";
    }
}

TEST(StuntLevel, AGasZoneHoldsTheThrottleOnlyWhileTheCarIsInside) {
    StuntLevel lv(2);
    eng::GameObject* zone = lv.LevelObject("GasZone(Clone)");
    ASSERT_NE(zone, nullptr);
    auto* car = dynamic_cast<StuntCarController*>(lv.gm->PlayerVehicle());
    ASSERT_NE(car, nullptr);
    lv.Teleport(zone->transform().Position() + eng::Vec3(0, 0.5f, 0), zone->transform().EulerAngles());
    lv.Run(0.2);
    EXPECT_TRUE(car->IsAutoControl);
    lv.Teleport(zone->transform().Position() + zone->transform().Forward() * -40.0f + eng::Vec3(0, 0.5f, 0),
                zone->transform().EulerAngles());
    lv.Run(0.1);
    EXPECT_FALSE(car->IsAutoControl) << "leaving hands the throttle back at once";
}

TEST(StuntLevel, CrashingIntoAMountainWallCostsALife) {
    StuntLevel lv(2);
    eng::GameObject* wall = lv.LevelObject("MountainWall(Clone)");
    ASSERT_NE(wall, nullptr);
    eng::Transform* rock = wall->transform().Find("Rock");
    const eng::Vec3 side = rock->Right();
    const eng::Vec3 at = rock->Position() - side * 6.0f;
    lv.Teleport({at.x, lv.CarPosition().y + 0.3f, at.z}, rock->EulerAngles() + eng::Vec3(0, 90, 0));
    lv.gm->PlayerBody()->SetVelocity(side * 15.0f);
    ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->_GameStatus == CurrentGameStatus::Fail; }, 2.0));
    lv.Run(1.2);
    EXPECT_EQ(lv.gm->_chances, 3);
}

TEST(StuntLevel, ACollapsingBridgeIsPutBackWhenThePlayerArrives) {
    StuntLevel lv(3);
    eng::GameObject* bridge = lv.LevelObject("CollapsingBridge(Clone)");
    ASSERT_NE(bridge, nullptr);
    auto* rb = bridge->transform().GetChild(3)->gameObject().GetComponent<eng::Rigidbody>();
    const eng::Vec3 local = bridge->transform().GetChild(3)->LocalPosition();
    rb->SetKinematic(false);  // the plank has fallen
    lv.Run(1.0);
    EXPECT_LT(bridge->transform().GetChild(3)->LocalPosition().y, local.y - 0.5f);
    lv.Teleport(bridge->transform().TransformPoint({0, 2, -22}));
    lv.Run(0.1);
    EXPECT_TRUE(rb->IsKinematic());
    EXPECT_NEAR(glm::length(bridge->transform().GetChild(3)->LocalPosition() - local), 0, 1e-3);
    const eng::Vec3 e = bridge->transform().GetChild(3)->EulerAngles();
    EXPECT_NEAR(e.y, 270, 0.5);
}

TEST(StuntLevel, TheFinishRunsSlowMotionTheCutsceneAndThenScores) {
    StuntLevel lv(0);
    eng::GameObject* fin = lv.LevelObject("FinishLine(Clone)");
    ASSERT_NE(fin, nullptr);
    auto* finish = fin->GetComponent<Finish>();
    const int cheers = eng::AudioBackend::PlayCount("cheer");
    lv.Teleport(fin->transform().Position() + eng::Vec3(0, 1, 0), fin->transform().EulerAngles());
    ASSERT_TRUE(lv.RunUntil([&] { return finish->_isTrigger; }, 0.5));
    EXPECT_EQ(eng::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(lv.Shown(lv.gm->GamePlay_Panel)) << "every panel goes at the line";
    EXPECT_TRUE(lv.Shown(lv.gm->FinishSound));
    EXPECT_TRUE(dynamic_cast<StuntCarController*>(lv.gm->PlayerVehicle())->IsAutoControl);
    lv.Run(1.05);
    EXPECT_TRUE(finish->_parti[1]->ActiveSelf());
    EXPECT_FALSE(finish->_parti[3]->ActiveSelf()) << "one burst every half second of real time";
    lv.Run(1.0);
    EXPECT_FALSE(lv.Car().ActiveSelf()) << "from 2 s the car is hidden";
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
    EXPECT_GT(eng::AudioBackend::PlayCount("cheer"), cheers);
}
