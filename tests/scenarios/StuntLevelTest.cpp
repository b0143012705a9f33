// Scenario tests of a stunt level on the headless "GamePlay" scene: start, clock, checkpoints and
// respawn, water, lives, the revive offer and pause.
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/RenderSettings.h"
#include "engine/systems/ui/Text.h"
#include "engine/systems/ui/Toast.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Image.h"
#include "game/state/RunState.h"
#include "game/vehicle/PlayerCar.h"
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

// The level index is zero-based while the label counts from one, so index 0 reads "Level : 1".
TEST(StuntLevel, StartsWithTheLevelNameFourLivesAndTheWaterUnderTheCourse) {
    StuntLevel lv(0);
    EXPECT_EQ(lv.gm->levelNumText->GetText(), "Level : 1");
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
    EXPECT_EQ(lv.gm->_chances, 4);
    for (auto& life : lv.gm->FourLives) EXPECT_TRUE(lv.Shown(life));
    EXPECT_TRUE(lv.Shown(lv.gm->Water));
    EXPECT_EQ(lv.Car().Tag(), "Player");
    EXPECT_LT(lv.WaterY() + 20, lv.CarPosition().y) << "the course hangs high above the water";
    EXPECT_EQ(CurrentRun().level.CheckPoints, 0);
}

// Worked through: 3720 s is 1 h 2 min, and 5.05 s of play gives 3725.05, shown as 01:02:05. The
// odd 0.05 keeps the reading clear of a second's edge, where rounding over many frames could tip
// it either way.
TEST(StuntLevel, ClockReadsHoursMinutesSecondsAndStandsStillWhilePaused) {
    StuntLevel lv(0);
    lv.gm->time = 3720;
    lv.Run(5.05);
    EXPECT_EQ(lv.gm->counterText->GetText(), "01:02:05");
    lv.gm->OnBtn_Pause();
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Pause);
    lv.Run(0.05);
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f) << "time stops one frame after the press";
    // Sampled only after the scale has reached zero, so the comparison below can be exact. A clock
    // still running would show 01:02:08 after the next three seconds.
    const float t = lv.gm->time;
    lv.Run(3);
    EXPECT_EQ(lv.gm->time, t);
    EXPECT_EQ(lv.gm->counterText->GetText(), "01:02:05");
    lv.gm->OnBtn_Resume();
    // Checked with no frame in between: resuming restores the scale within the call, unlike the
    // pause, which needs a frame.
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    lv.Run(1.0);
    EXPECT_EQ(lv.gm->counterText->GetText(), "01:02:06");
}

TEST(StuntLevel, RespawnBeforeAnyCheckpointIsTheStartPoseFrozenForAMoment) {
    StuntLevel lv(0);
    const eng::Vec3 start = lv.CarPosition();
    const eng::Vec3 startEuler = lv.Car().transform().EulerAngles();
    // The tilted pose differs from the start on all three axes, so a respawn that restored only
    // the position would fail the angle checks below.
    lv.Teleport({300, lv.WaterY() - 0.5f, 300}, {10, 70, 5});
    // A loss goes in stages: the status turns to Fail, later the life is taken with the body
    // frozen, and last the car is placed and released. Each RunUntil stops on the first frame of
    // its stage, so the short frozen state can still be inspected.
    ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->_GameStatus == CurrentGameStatus::Fail; }, 1.0));
    ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->_chances == 3; }, 2.0));
    EXPECT_EQ(game::PlayerCar::Body()->Constraints(), eng::RigidbodyConstraints::FreezeAll);
    EXPECT_TRUE(Boundary::instance->isTrigger) << "the water re-arms only when the car is placed";
    // Placed on the first physics step 1.01 s after the loss (the same step at any frame rate).
    ASSERT_TRUE(
        lv.RunUntil([&] { return game::PlayerCar::Body()->Constraints() == eng::RigidbodyConstraints::None; }, 0.4));
    const eng::Vec3 p = lv.CarPosition();
    EXPECT_NEAR(glm::length(p - start), 0, 0.3) << "back where the level started it";
    const eng::Vec3 e = lv.Car().transform().EulerAngles();
    // Angles wrap at 360, so plain subtraction would put 359.8 and 0.2 almost a full turn apart.
    // DeltaAngle goes the short way and gives 0.4, within the tolerance.
    EXPECT_NEAR(eng::math::DeltaAngle(e.y, startEuler.y), 0, 0.5);
    EXPECT_NEAR(eng::math::DeltaAngle(e.x, startEuler.x), 0, 0.5);
    EXPECT_EQ(game::PlayerCar::Body()->Constraints(), eng::RigidbodyConstraints::None);
    EXPECT_FALSE(Boundary::instance->isTrigger);
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
    // Life icons go from the end of the array: with three chances left, index 3 is the one hidden.
    EXPECT_FALSE(lv.Shown(lv.gm->FourLives[3]));
    lv.Run(3);
    EXPECT_EQ(lv.gm->_chances, 3) << "it stays on the road";
}

TEST(StuntLevel, ReversingOffTheStartCostsOneLifeAndPutsTheCarBackOnTheRoad) {
    StuntLevel lv(0);
    const eng::Vec3 start = lv.CarPosition();
    eng::Input::SetDrive(eng::DriveControl::Brake, true);  // at rest the brake backs the car up
    ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->_GameStatus == CurrentGameStatus::Fail; }, 30)) << "it backs off the course";
    // The brake is held until it is let go here; otherwise the car would back off the road again
    // after the respawn and lose a second life.
    eng::Input::SetDrive(eng::DriveControl::Brake, false);
    ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->_GameStatus == CurrentGameStatus::GamePlay; }, 3));
    lv.Run(3);
    EXPECT_EQ(lv.gm->_chances, 3) << "one life, and no more";
    // The tolerance is wider than for the pose at the moment of release, because the car has had
    // about three seconds to drop and settle on its wheels.
    EXPECT_NEAR(glm::length(lv.CarPosition() - start), 0, 3.0) << "on the road at the start";
    EXPECT_NEAR(lv.CarPosition().y, start.y - 1, 0.5) << "resting on the road under the spawn point";
    EXPECT_TRUE(game::PlayerCar::Vehicle()->AnyWheelGrounded());
}

TEST(StuntLevel, RespawnAfterACheckpointIsFiveBelowItFacingItsWayFrozenForAMoment) {
    StuntLevel lv(0);
    eng::GameObject* cp = lv.LevelObject("CheckPoint(Clone)");
    ASSERT_NE(cp, nullptr);
    const eng::Vec3 cpPos = cp->transform().Position();
    // The car is set down inside the checkpoint's reach, not driven through it. Four below here
    // and five below at the respawn differ on purpose of the checks: the height test further down
    // cannot pass on this pose.
    lv.Teleport(cpPos - eng::Vec3(0, 4, 0), cp->transform().EulerAngles());
    ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->ChkPoint_Count == 1; }, 0.5));
    EXPECT_EQ(CurrentRun().level.CheckPoints, 1);
    EXPECT_TRUE(lv.gm->isCheckPointCrossed);
    EXPECT_FALSE(cp->GetComponent<CheckPoint>()->_sprite->ActiveSelf()) << "the marker goes once passed";
    // The car gets another half second near the checkpoint, so a repeated contact would raise the
    // count to 2.
    lv.Run(0.5);
    EXPECT_EQ(lv.gm->ChkPoint_Count, 1) << "a checkpoint counts once";

    lv.DropInWater();
    ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->_chances == 3; }, 2.0));
    EXPECT_EQ(game::PlayerCar::Body()->Constraints(), eng::RigidbodyConstraints::FreezeAll);
    EXPECT_TRUE(Boundary::instance->isTrigger);
    ASSERT_TRUE(
        lv.RunUntil([&] { return game::PlayerCar::Body()->Constraints() == eng::RigidbodyConstraints::None; }, 0.4));
    const eng::Vec3 p = lv.CarPosition();
    // The tolerance can be this tight because the pose is read on the frame that releases the
    // body, before it has time to fall. A checkpoint at height 50 would put the car at 45.
    EXPECT_NEAR(p.x, cpPos.x, 0.05);
    EXPECT_NEAR(p.y, cpPos.y - 5, 0.05);
    EXPECT_NEAR(p.z, cpPos.z, 0.05);
    EXPECT_FALSE(Boundary::instance->isTrigger);
    EXPECT_EQ(game::PlayerCar::Body()->Constraints(), eng::RigidbodyConstraints::None);
    EXPECT_NEAR(glm::length(game::PlayerCar::Body()->Velocity()), 0, 0.5);
    lv.Run(2);
    EXPECT_EQ(lv.gm->_chances, 3) << "the car lands on the road under the checkpoint";
}

TEST(StuntLevel, ALossDuringPauseDoesNothing) {
    StuntLevel lv(0);
    lv.gm->OnBtn_Pause();
    // The status is already Pause here, but no frame has run since the press, so time has not
    // stopped yet. The loss must be refused because of the status, not because time stands still.
    lv.gm->GameFail();
    lv.Run(2);
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Pause);
    EXPECT_EQ(lv.gm->_chances, 4);
    EXPECT_TRUE(lv.Shown(lv.gm->Pasue_Panel));
}

TEST(StuntLevel, FourLivesThenTheReviveOfferOrTheFailurePanel) {
    // Both passes lose the same four lives; only the fifth loss, with no chances left, depends on
    // whether a video is loaded.
    for (bool videoLoaded : {false, true}) {
        StuntLevel lv(0);
        // The run's ad manager, with no ad service behind it: nothing loads unless we say so.
        adsManager* ads = adsManager::Instance.Get();
        ASSERT_NE(ads, nullptr);
        ads->isRewardedVideoAdLoaded = false;
        // With lives at 4, the loss leaves 3 chances and hides icon 3. With lives at 1, it leaves
        // 0 and hides icon 0, yet play still resumes.
        for (int lives = 4; lives >= 1; --lives) {
            lv.gm->GameFail();
            EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Fail);
            // Just longer than the 1.01 s from a loss to the car being placed, so the status is
            // back to GamePlay when checked.
            lv.Run(1.1);
            EXPECT_EQ(lv.gm->_chances, lives - 1);
            EXPECT_FALSE(lv.Shown(lv.gm->FourLives[lives - 1]));
            EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
            EXPECT_TRUE(lv.Shown(lv.gm->GamePlay_Panel));
        }
        // Set only now, so the four ordinary losses run without a video in both passes.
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

TEST(StuntLevel, TheReviveOfferRunsOutIntoTheFailurePanel) {
    StuntLevel lv(0);
    adsManager::Instance->isRewardedVideoAdLoaded = true;
    // Starting with no chances left makes the next loss the final one, without playing through
    // four others.
    lv.gm->_chances = 0;
    lv.gm->GameFail();
    lv.Run(1.1);
    ASSERT_TRUE(lv.Shown(lv.gm->Revive_Panel));
    // A panel that came up about 1 s after the loss has now stood for some 9.6 s, and for 10.6 s
    // after the next run, so the two checks bracket the 10 s limit.
    lv.Run(9.5);
    EXPECT_TRUE(lv.Shown(lv.gm->Revive_Panel)) << "the offer stands for 10 s";
    lv.Run(1.0);
    EXPECT_FALSE(lv.Shown(lv.gm->Revive_Panel));
    EXPECT_TRUE(lv.Shown(lv.gm->Fail_Panel));
    EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::Fail);
}

TEST(StuntLevel, VideoRequestsWithoutAVideoShowTheirOwnToast) {
    // The two messages differ only in the capital R, so the exact comparison also tells which
    // request was answered.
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
        // A request that cannot be met leaves the game as it was: no video is counted and play
        // goes on.
        EXPECT_EQ(lv.gm->watchvideoCounter, 0);
        EXPECT_EQ(lv.gm->_GameStatus, CurrentGameStatus::GamePlay);
    }
}

TEST(StuntLevel, SoundOffSilencesTheCarAndTheLevel) {
    struct Case { int sound; float volume; bool enabled; } cases[] = {{1, 0.5f, true}, {0, 0.0f, false}};
    for (auto& c : cases) {
        // The setting is written from beforeLoad, which runs after the fresh store is opened and
        // before the scene loads. Written earlier it would go to another store, and later the
        // level would already have started.
        StuntLevel lv(0, nullptr, [&] { Prefs::SetInt(SaveKeys::Sound, c.sound); });
        EXPECT_FLOAT_EQ(lv.gm->audioVolume, c.volume);
        // Without this an empty list would let the loop below pass with nothing checked.
        ASSERT_FALSE(lv.gm->audioSources.empty());
        for (auto& src : lv.gm->audioSources) {
            EXPECT_FLOAT_EQ(src->volume, c.volume);
            EXPECT_EQ(src->enabled(), c.enabled);
        }
        eng::Transform* all = lv.Car().transform().Find("All Audio Sources");
        ASSERT_NE(all, nullptr);
        auto carSources = all->gameObject().GetComponentsInChildren<eng::AudioSource>(true);
        ASSERT_FALSE(carSources.empty());
        for (auto* src : carSources) EXPECT_EQ(src->enabled(), c.enabled) << src->gameObject().Name();
    }
}

TEST(StuntLevel, OnlyLevelsAfterTheSecondChangeTheSky) {
    // Levels are given by zero-based index, so 2 is the third level and the first expected to
    // change the sky.
    struct Case { int level; bool variant; } cases[] = {{0, false}, {1, false}, {2, true}, {4, true}};
    for (auto& c : cases) {
        StuntLevel lv(c.level);
        bool isVariant = false;
        // Any entry of skyBox will do: the test asks whether the sky came from that list, not
        // which one was picked.
        for (auto& m : lv.gm->skyBox) isVariant = isVariant || m == eng::RenderSettings::skybox;
        EXPECT_EQ(isVariant, c.variant) << "level " << c.level;
    }
}

TEST(StuntLevel, SmallMemoryDevicesDrawLessFar) {
    // The pair 1100 and 1101 pins the limit: 1100 MB still gets the short distance, and one more
    // gets the long one.
    struct Case { int mb; float farClip; } cases[] = {{700, 150}, {1100, 150}, {1101, 1500}, {4096, 1500}};
    for (auto& c : cases) {
        StuntLevel lv(0, nullptr, [&] { eng::Platform::SetDeviceMemoryMb(c.mb); });
        EXPECT_FLOAT_EQ(lv.gm->MainCamera->farClipPlane, c.farClip) << c.mb << " MB";
    }
    // The memory figure is not part of the fixture and outlives each level, so it is put back to
    // -1 to keep 4096 from reaching later tests in the same process.
    eng::Platform::SetDeviceMemoryMb(-1);
}
