// The car's driving sounds on the test track, counted as the mixer starts them: a drop lands with
// a thump, a handbrake turn squeals, a rail scrapes, the end wall crashes, a splash is heard where
// it is made; with "Sound" off none of them plays. And a flat landing is judged perfect.
#include "TestTrackFixture.h"

#include "engine/systems/audio/AudioBackend.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/state/SaveKeys.h"
#include "game/vehicle/LandingFlash.h"

using namespace game;

using eng::AudioBackend;
using qh_test::TestTrackFixture;

namespace {
// Turns the sound on and clears the play counts after the base set-up, so the counts in each test
// start at zero and leave out anything heard while the track was being built.
struct DrivingSoundsFixture : TestTrackFixture {
    void SetUp() override {
        TestTrackFixture::SetUp();
        eng::Prefs::SetInt(SaveKeys::Sound, 1);
        AudioBackend::ResetCounts();
    }
    // Drops the car from `height` metres over the strip and lets it come to rest.
    void Drop(float height) {
        Place(TestTrack::kStripStart + eng::Vec3(0, height, 0), 0, 0);
        engine.RunFor(2.5);
    }
};
}  // namespace

TEST_F(DrivingSoundsFixture, CruisingThrowsNoSparks) {
    Place(TestTrack::kSpeedwayStart, 0, 0.5);
    Hold(eng::DriveControl::Gas, true);
    auto* sparks = car->transform().Find("ScrapeSparks")->gameObject().GetComponent<eng::ParticleSystem>();
    // Keeps the highest count over the 240 frames. Sparks are short-lived, so a single look at the
    // end could miss a burst.
    int most = 0;
    for (int i = 0; i < 60 * 4; ++i) {
        KeepInLane(TestTrack::kSpeedwayStart.x);
        Frames(1);
        most = std::max(most, sparks->ParticleCount());
    }
    EXPECT_EQ(most, 0);
    EXPECT_EQ(AudioBackend::PlayCount("scrape"), 0);
}

TEST_F(DrivingSoundsFixture, ADropLandsWithAThumpAndRestingMakesNone) {
    Place(TestTrack::kStripStart);
    engine.RunFor(2);
    // Checked before the drop so that the 1 below belongs to the drop alone. Exactly 1 also means
    // that settling on the springs afterwards does not count as another landing.
    EXPECT_EQ(AudioBackend::PlayCount("land"), 0) << "standing still";
    Drop(6);
    EXPECT_EQ(AudioBackend::PlayCount("land"), 1);
    EXPECT_EQ(AudioBackend::PlayCount("crash"), 0) << "a flat landing is no crash";
}

TEST_F(DrivingSoundsFixture, AHandbrakeTurnSquealsButCruisingDoesNot) {
    Place(TestTrack::kSpeedwayStart, 0, 0.5);
    Hold(eng::DriveControl::Gas, true);
    for (int i = 0; i < 60 * 5; ++i) {
        KeepInLane(TestTrack::kSpeedwayStart.x);
        Frames(1);
        // Cleared at frame 120, about two seconds in; the remaining 179 frames must then pass
        // without a squeal.
        if (i == 120) AudioBackend::ResetCounts();  // a launch may chirp the tyres
    }
    // Proves the car was really moving, since a car standing still would be just as quiet.
    EXPECT_GT(car->Speed(), 50);
    EXPECT_EQ(AudioBackend::PlayCount("squeal"), 0) << "gripping tyres are quiet";
    Hold(eng::DriveControl::Handbrake, true);
    Hold(eng::DriveControl::Right, true);
    // Lets go of left whatever the lane keeping held last, so that the car turns fully to the
    // right.
    Hold(eng::DriveControl::Left, false);
    Frames(40);
    EXPECT_GE(AudioBackend::PlayCount("squeal"), 1);
}

TEST_F(DrivingSoundsFixture, DrivingIntoTheEndWallCrashes) {
    Place({0, 0.2f, TestTrack::kStripEndZ - 70}, 0, 0.5);
    Hold(eng::DriveControl::Gas, true);
    // The gas stays down for all eight seconds, so the car goes on pushing at the wall after the
    // hit. The upper bound below catches a crash sound that starts again with each contact.
    engine.RunFor(8);
    EXPECT_GE(AudioBackend::PlayCount("crash"), 1);
    EXPECT_LE(AudioBackend::PlayCount("crash"), 3) << "one hit, not a rattle every step";
}

TEST_F(DrivingSoundsFixture, DrivingAlongTheEndWallScrapes) {
    // Heading east with the wall just off the car's left side.
    Place({-5, 0.2f, TestTrack::kStripEndZ - 1.1f}, 90, 0.5);
    Hold(eng::DriveControl::Gas, true);
    auto* sparks = car->transform().Find("ScrapeSparks")->gameObject().GetComponent<eng::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    int most = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        // Sampled after every frame for the peak, as the sparks may be gone again by the last one.
        most = std::max(most, sparks->ParticleCount());
    }
    EXPECT_GE(AudioBackend::PlayCount("scrape"), 1);
    EXPECT_GT(most, 0) << "sparks fly where the side rubs";
}

TEST_F(DrivingSoundsFixture, ASplashIsHeardWithItsBubbles) {
    // Made straight from the template, far from the car, so both sounds must come from the splash
    // object and not from a car falling in.
    eng::GameObject* splash = eng::Instantiate(*WaterSplashTemplate(), eng::Vec3(0, -24, 0), eng::Quat(1, 0, 0, 0));
    ASSERT_NE(splash, nullptr);
    Frames(2);
    EXPECT_EQ(AudioBackend::PlayCount("splash"), 1);
    EXPECT_EQ(AudioBackend::PlayCount("bubbles"), 1);
}

TEST_F(DrivingSoundsFixture, WithSoundOffNothingPlays) {
    // Overrides the fixture's 1 while the track is already running, so the setting must be obeyed
    // without a reload. The drop, the splash and the handbrake turn below are ones heard in the
    // tests above.
    eng::Prefs::SetInt(SaveKeys::Sound, 0);
    Drop(6);
    eng::Instantiate(*WaterSplashTemplate(), eng::Vec3(0, -24, 0), eng::Quat(1, 0, 0, 0));
    Place(TestTrack::kSpeedwayStart, 0, 0.5);
    Hold(eng::DriveControl::Gas, true);
    engine.RunFor(4);
    Hold(eng::DriveControl::Handbrake, true);
    Hold(eng::DriveControl::Right, true);
    Frames(40);
    for (const char* clip : {"land", "crash", "scrape", "squeal", "splash", "bubbles"})
        EXPECT_EQ(AudioBackend::PlayCount(clip), 0) << clip;
}

TEST_F(DrivingSoundsFixture, AFlatDropIsAPerfectLandingAndANoseFirstOneIsNot) {
    auto* flash = engine.Scenes().Active()->CreateObject("LandingFlash")->AddComponent<LandingFlash>();
    struct Case {
        const char* what;
        // In degrees; positive tips the nose down and negative tips the tail down.
        float pitch;
        int perfects;
    } cases[] = {{"flat from 10 m", 0, 1}, {"nose first from 10 m", 35, 0}, {"tail first from 10 m", -40, 0}};
    // Count() keeps a running total, so each case is judged by the difference: the flat drop
    // raises it from 0 to 1, and the two tilted ones must leave it at 1.
    int before = 0;
    for (const auto& c : cases) {
        Place(TestTrack::kStripStart, 0, 1.0);
        // Replaces the pose that Place gave, adding the height and the pitch.
        car->transform().SetPositionAndRotation(TestTrack::kStripStart + eng::Vec3(0, 10, 0),
                                                eng::math::Euler(c.pitch, 0, 0));
        // Clears the motion after the pose is set, so each case starts as a plain fall with no
        // speed or spin left from the drop before.
        body->SetVelocity(eng::Vec3(0));
        body->SetAngularVelocity(eng::Vec3(0));
        engine.RunFor(3);
        EXPECT_EQ(flash->Count() - before, c.perfects) << c.what;
        before = flash->Count();
    }
}
