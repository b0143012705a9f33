// Level 0 with its intro: the car held and the interface hidden while it runs, the skip, the
// hand-over timing of every intro (also at time scale 0), the first revive's shut-down and the
// intro scenery going away from the second checkpoint on.
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/systems/anim/Animation.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/ui/Button.h"
#include "game/camera/changeCamAngleDis.h"
#include "game/camera/start_Ani.h"
#include "game/state/SaveKeys.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"

using namespace game;

namespace {
// A double, so that summed times stay exact enough to compare; it is narrowed to float only where
// a frame is run.
constexpr double kFrame = 1 / 60.0;

// Level 0 with the fixture's last argument on, which keeps the intro that a plain StuntLevel(0)
// plays without. The helpers look everything up again at each call, so they follow a change of
// intro made by Pick.
struct IntroLevel : StuntLevel {
    IntroLevel() : StuntLevel(0, nullptr, {}, true) {}

    start_Ani& Intro() { return *start_Ani::instance; }
    // Belongs to the intro picked at the moment of the call. A test that keeps the reference takes
    // it after Pick, or it would watch the wrong intro.
    changeCamAngleDis& Camera() { return *Intro().Picked(); }
    vk::ChaseCamera& PlayerCamera() { return *Camera().chaseCamera; }
    // Gives -1 for an unknown name. That value must not reach Pick, which uses its argument as an
    // index without checking it.
    int IndexOf(const std::string& name) {
        for (size_t i = 0; i < Intro().StartAni.size(); ++i)
            if (Intro().StartAni[i]->Name() == name) return int(i);
        return -1;
    }
    // Plays intro k from its start instead of the one the level picked.
    void Pick(int k) {
        start_Ani& sa = Intro();
        // The old intro is switched off first, while randomNum still points at it. Tests call this
        // before running any frames, so the new one plays from its beginning.
        sa.StartAni[size_t(sa.randomNum)]->SetActive(false);
        sa.randomNum = k;
        sa.StartAni[size_t(k)]->SetActive(true);
    }
    // When the picked intro's clip calls `method`.
    float EventTime(const std::string& method) {
        // Reads the event from the first clip of the picked intro, so expected times follow the
        // animation data and aren't repeated in the tests. A missing event marks the test failed
        // and returns 0.
        auto* anim = Intro().StartAni[size_t(Intro().randomNum)]->GetComponent<eng::Animation>();
        for (auto& e : anim->States().front().clip->Events())
            if (e.method == method) return e.time;
        ADD_FAILURE() << "no event " << method;
        return 0;
    }
    // A kinematic body isn't moved by gravity or forces, which is how the intro keeps the car in
    // place.
    bool Held() { return game::PlayerCar::Body()->IsKinematic(); }
    void Skip() {
        // Goes through the real button, so its wiring in the scene is tested as well.
        engine.Scenes().Active()->Find("OnSkipButton")->GetComponent<eng::Button>()->Click();
    }
    // Seconds of frames until `pred` holds (fails past `limit`).
    double TimeUntil(const std::function<bool()>& pred, double limit) {
        double t = 0;
        // The condition is asked before the first frame, so one that already holds gives 0.
        // Otherwise the result is a whole number of frames and can be up to one frame late. Time
        // is counted by frames run, so it advances at time scale 0 too.
        while (!pred() && t < limit) {
            engine.Frame(float(kFrame));
            t += kFrame;
        }
        EXPECT_TRUE(pred()) << "not within " << limit << " s";
        return t;
    }
};
}  // namespace

TEST(LevelIntro, TheLevelOffersSixIntrosAndHoldsTheCarAndInterfaceWhileOneRuns) {
    IntroLevel lv;
    ASSERT_TRUE(start_Ani::instance);
    start_Ani& sa = lv.Intro();
    EXPECT_EQ(lv.gm->start_Ani.Get(), &sa);
    // One camera controller for each intro; other tests use the two lists side by side.
    ASSERT_EQ(sa.StartAni.size(), 6u);
    ASSERT_EQ(sa.changeCameraAngleObject.size(), 6u);
    EXPECT_GE(lv.IndexOf("06"), 0);
    EXPECT_GE(lv.IndexOf("05"), 0);
    lv.Run(2.0);
    EXPECT_TRUE(lv.Shown(sa.StartAni[size_t(sa.randomNum)]));
    EXPECT_TRUE(lv.Held());
    EXPECT_FALSE(lv.Shown(lv.gm->GamePlay_Panel));
    EXPECT_FALSE(lv.PlayerCamera().gameObject().ActiveSelf());
    EXPECT_TRUE(lv.Shown(lv.Camera().skipCutscenePanel));
    EXPECT_FLOAT_EQ(lv.gm->time, 0) << "the level clock waits for the interface";
}

TEST(LevelIntro, SkipPlacesTheCarAndHandsOverAtOnceEvenForTheLongEndingIntro) {
    // "05" is the intro that waits 2 s more after its Reset event, so it shows that a skip cuts
    // that wait as well.
    for (const char* name : {"01", "05"}) {
        IntroLevel lv;
        lv.Pick(lv.IndexOf(name));
        lv.Run(1.5);
        // Somewhere else first, so the placement shows.
        lv.Car().transform().SetPosition(lv.CarPosition() + eng::Vec3(3, 2, 7));
        lv.Skip();
        const eng::Transform& pos = lv.Intro().skipCutscenePos->transform();
        // Checked before any frame has run: the click itself places the car and releases it. The
        // interface and the camera are checked one frame later.
        EXPECT_NEAR(glm::distance(lv.CarPosition(), pos.Position()), 0, 1e-3) << name;
        EXPECT_TRUE(lv.Camera().iscutsceneSkip);
        EXPECT_FALSE(lv.Held()) << name;
        lv.engine.Frame(float(kFrame));
        EXPECT_TRUE(lv.Shown(lv.gm->GamePlay_Panel)) << name << ": the interface shows at once after a skip";
        EXPECT_TRUE(lv.PlayerCamera().gameObject().ActiveSelf());
        EXPECT_EQ(lv.PlayerCamera().Target(), game::PlayerCar::Vehicle());
        EXPECT_FALSE(lv.Shown(lv.Camera().skipCutscenePanel));
        EXPECT_FALSE(lv.Shown(lv.Intro().StartAni[size_t(lv.Intro().randomNum)]));
        EXPECT_TRUE(lv.Intro().isCutscenesComplete);
        EXPECT_TRUE(lv.Camera().cameraFadePanel->ActiveSelf()) << "the fade shows at the hand-over";
        // Just past the 2 s for which the fade is shown.
        lv.Run(2.1);
        EXPECT_FALSE(lv.Camera().cameraFadePanel->ActiveSelf()) << "and hides itself 2 s later";
    }
}

TEST(LevelIntro, EveryIntroHandsOverAtItsEndAndShowsTheInterfaceAfterItsDelay) {
    for (const char* name : {"01", "02", "03", "04", "05", "06"}) {
        IntroLevel lv;
        lv.Pick(lv.IndexOf(name));
        changeCamAngleDis& cam = lv.Camera();
        const float reset = lv.EventTime("Reset");
        // The clip's Reset event marks the hand-over, except for "05", which holds on 2 s longer.
        // With Reset at 8 s the others would hand over at 8 and "05" at 10.
        const float handOver = reset + (std::string(name) == "05" ? 2.0f : 0.0f);
        const double t = lv.TimeUntil([&] { return cam.HandedOver(); }, 30);
        // Three frames, 0.05 s, of slack for the event, the hand-over and the check each falling
        // on a frame boundary.
        EXPECT_NEAR(t, handOver, 3 * kFrame) << name;
        EXPECT_FALSE(lv.Held()) << name << ": released at the end";
        EXPECT_FALSE(cam.animationCamera->gameObject().ActiveSelf()) << name;
        EXPECT_EQ(lv.PlayerCamera().Target(), game::PlayerCar::Vehicle()) << name;
        EXPECT_FALSE(lv.Shown(lv.gm->GamePlay_Panel)) << name;
        // Starts counting at the hand-over, so the result can be compared with the delay directly.
        const double shown = lv.TimeUntil([&] { return lv.Shown(lv.gm->GamePlay_Panel); }, 5);
        EXPECT_NEAR(shown, cam.animEndDelay, 2 * kFrame) << name;
        EXPECT_FALSE(cam.isStop);
        // About animEndDelay has already passed since the hand-over, so this ends 3.1 s after it.
        // With a delay of 1 s it runs 2.1 s more, just over the 3 s mark.
        lv.Run(3.1 - cam.animEndDelay);
        EXPECT_TRUE(cam.isStop) << name << ": the intro camera stops easing 3 s after the hand-over";
        EXPECT_FALSE(cam.waterWaves->ActiveSelf()) << name;
        for (auto& d : cam.drons) EXPECT_FALSE(d->enabled()) << name;
        EXPECT_TRUE(lv.TimeUntil([&] { return !lv.Shown(lv.Intro().StartAni[size_t(lv.Intro().randomNum)]); }, 2) < 2)
            << name << ": the intro switches itself off";
        EXPECT_TRUE(lv.Intro().isCutscenesComplete) << name;
    }
}

TEST(LevelIntro, TheInterfaceDelayRunsInRealTimeWhileTheGameIsStopped) {
    IntroLevel lv;
    lv.Pick(lv.IndexOf("02"));
    changeCamAngleDis& cam = lv.Camera();
    lv.TimeUntil([&] { return cam.HandedOver(); }, 30);
    // Stopped only after the hand-over, since the intro itself has to play to its end first.
    eng::Time::SetTimeScale(0);
    // Ends 0.1 s before the delay is over, and the next run ends 0.05 s after it, so the interface
    // must appear in between although game time stands still.
    lv.Run(cam.animEndDelay - 0.1);
    EXPECT_FALSE(lv.Shown(lv.gm->GamePlay_Panel));
    lv.Run(0.15);
    EXPECT_TRUE(lv.Shown(lv.gm->GamePlay_Panel));
    lv.Run(5);
    EXPECT_FALSE(cam.isStop) << "the 3 s steps after the hand-over are game time";
    // The time scale is global and would freeze later tests.
    eng::Time::SetTimeScale(1);
}

TEST(LevelIntro, TheFirstReviveEndsARunningIntroByItsRules) {
    // Three ways a revive can meet an intro: "06" is skipped along with its car placement, "02" is
    // just ended with the car left alone, and an intro already skipped isn't shut down a second
    // time.
    struct Case { const char* name; bool skippedFirst; bool skipRuns; } cases[] = {
        {"06", false, true}, {"02", false, false}, {"06", true, false}};
    for (auto& c : cases) {
        IntroLevel lv;
        lv.Pick(lv.IndexOf(c.name));
        lv.Run(1.0);
        changeCamAngleDis& cam = lv.Camera();
        if (c.skippedFirst) {
            lv.Skip();
            lv.Run(0.1);
            lv.Intro().isCutscenesComplete = false;  // would be set again by a second shut-down
        }
        // The car is moved away so that being placed and being left alone give different
        // positions.
        const eng::Vec3 away = lv.CarPosition() + eng::Vec3(0, 0, 9);
        lv.Car().transform().SetPosition(away);
        lv.Intro().DisableCutscene();
        // True in the first row because the shut-down skips, and in the third because the player
        // had skipped before; false only for "02".
        EXPECT_EQ(cam.iscutsceneSkip, c.skipRuns || c.skippedFirst) << c.name;
        if (c.skipRuns)
            EXPECT_NEAR(glm::distance(lv.CarPosition(), lv.Intro().skipCutscenePos->transform().Position()), 0, 1e-3)
                << c.name << ": the \"06\" intro is skipped, car placement included";
        else
            EXPECT_NEAR(glm::distance(lv.CarPosition(), away), 0, 1e-3) << c.name << ": the car stays";
        // In the third row the flag was cleared by hand, so finding it still false proves that the
        // shut-down did nothing.
        EXPECT_EQ(lv.Intro().isCutscenesComplete, !c.skippedFirst) << c.name;
        EXPECT_FALSE(lv.Shown(lv.Intro().StartAni[size_t(lv.Intro().randomNum)])) << c.name;
        // Never left without a camera or with the car held.
        EXPECT_TRUE(lv.PlayerCamera().gameObject().ActiveSelf()) << c.name;
        EXPECT_FALSE(lv.Held()) << c.name;
    }
}

TEST(LevelIntro, OnlyTheFirstReviveTouchesTheIntro) {
    IntroLevel lv;
    lv.Pick(lv.IndexOf("02"));
    lv.Run(0.5);
    lv.gm->Revive();
    EXPECT_TRUE(lv.Intro().isCutscenesComplete);
    EXPECT_FALSE(lv.gm->DisableCutsceneObjects);
    // Cleared so that a second shut-down would show by setting it again.
    lv.Intro().isCutscenesComplete = false;
    lv.gm->Revive();
    EXPECT_FALSE(lv.Intro().isCutscenesComplete);
}

TEST(LevelIntro, TheIntroSceneryGoesFromTheSecondCheckpointOn) {
    IntroLevel lv;
    lv.Pick(lv.IndexOf("02"));
    lv.Run(0.5);
    auto anyShown = [&] {
        for (auto& o : lv.Intro().StartAni)
            if (o->ActiveSelf()) return true;
        return false;
    };
    for (int n = 0; n < 2; ++n) {
        eng::GameObject* cp = lv.LevelObject("CheckPoint(Clone)", n);
        ASSERT_NE(cp, nullptr);
        // Each checkpoint is reached by putting the car 4 units below the object's origin, turned
        // the way the object faces.
        lv.Teleport(cp->transform().Position() - eng::Vec3(0, 4, 0), cp->transform().EulerAngles());
        // An ASSERT, because the second pass only means something once the first checkpoint has
        // been counted.
        ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->ChkPoint_Count == n + 1; }, 0.5)) << n;
        // The scenery survives checkpoint 1 (n is 0) and is gone after checkpoint 2.
        EXPECT_EQ(anyShown(), n == 0) << "after checkpoint " << n + 1;
    }
}

TEST(LevelIntro, TheIntroSoundsFollowTheSoundSetting) {
    struct Case { int sound; float volume; } cases[] = {{1, 0.5f}, {0, 0.0f}};
    for (auto& c : cases) {
        // The setting is written in the fixture's setup callback, so it is in the store by the
        // time the intro's sources get their volume.
        StuntLevel lv(0, nullptr, [&] { eng::Prefs::SetInt(SaveKeys::Sound, c.sound); }, true);
        lv.Run(0.1);
        int sources = 0;
        for (auto& ctl : start_Ani::instance->changeCameraAngleObject) {
            // Switched-off objects are included, because only the picked intro is active and the
            // other five must follow the setting too.
            std::vector<eng::AudioSource*> all = ctl->gameObject().GetComponentsInChildren<eng::AudioSource>(true);
            for (eng::AudioSource* s : all) {
                EXPECT_FLOAT_EQ(s->volume, c.volume) << ctl->gameObject().Name() << "/" << s->gameObject().Name();
                ++sources;
            }
        }
        // Without a minimum, a level with no sound sources at all would pass the loop above.
        EXPECT_GE(sources, 6) << "every intro has its surf, the drone shots their drone";
    }
}

TEST(LevelIntro, TheCarIsHeldStandingOnTheRoadNotWhereItWasDropped) {
    // The resting height is measured in a level without an intro, in a scope of its own so that
    // level is gone before the next one is built.
    float rest = 0;
    {
        StuntLevel plain(0);
        plain.Run(2.0);
        rest = plain.CarPosition().y;
    }
    IntroLevel lv;
    // Read before any frame, so it is the height at which the car was dropped. The held car has to
    // be at least 0.5 below it and within 0.1 of the resting height.
    const float dropped = lv.CarPosition().y;
    lv.Run(2.0);
    ASSERT_TRUE(lv.Held());
    EXPECT_NEAR(lv.CarPosition().y, rest, 0.1f);
    EXPECT_LT(lv.CarPosition().y, dropped - 0.5f);
    const eng::Vec3 held = lv.CarPosition();
    lv.Run(2.0);
    EXPECT_NEAR(glm::distance(lv.CarPosition(), held), 0, 1e-4) << "and stays there";
}

TEST(LevelIntro, ASceneThatTakesTheHandOverShowsTheInterfaceItself) {
    for (bool skip : {false, true}) {
        IntroLevel lv;
        lv.Pick(lv.IndexOf("02"));
        int handOvers = 0;
        // With a callback set, the level leaves the interface to the callback. This one only
        // counts, so the panel has to stay hidden.
        lv.Intro().handedOver = [&] { ++handOvers; };
        if (skip) {
            lv.Run(0.5);
            lv.Skip();
        }
        // After a skip the hand-over has already happened and this returns at once; otherwise the
        // intro plays to its end.
        lv.TimeUntil([&] { return lv.Camera().HandedOver(); }, 30);
        EXPECT_EQ(handOvers, 1) << skip;
        // Half a second past the time at which the panel would normally appear.
        lv.Run(lv.Camera().animEndDelay + 0.5);
        EXPECT_FALSE(lv.Shown(lv.gm->GamePlay_Panel)) << skip;
        EXPECT_TRUE(lv.PlayerCamera().gameObject().ActiveSelf()) << skip;
    }
}
