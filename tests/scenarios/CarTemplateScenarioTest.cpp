// The roster's cars as the game finds them: the named parts, the wheels on their colliders,
// distinct handling from the starter car up.
#include "TestTrackFixture.h"

#include "engine/systems/physics/WheelCollider.h"
#include "engine/systems/render/ParticleSystem.h"
#include "game/scenes/CarTemplates.h"

using namespace game;

using qh_test::TestTrackFixture;

TEST_F(TestTrackFixture, VisibleWheelsSitOnTheirColliders) {
    engine.RunFor(0.5);
    auto* rim = car->transform().Find("Rims/Rim0/FL");
    ASSERT_NE(rim, nullptr);
    eng::Vec3 p;
    eng::Quat q;
    // Compares the drawn rim with the pose its wheel collider reports, so a rim hung at a wrong
    // offset or trailing the physics shows up as a gap over 1e-3.
    car->wheels[0]->GetWorldPose(p, q);
    EXPECT_LT(glm::length(rim->Position() - p), 1e-3f);
    EXPECT_NEAR(p.y - Pos().y, car->wheels[0]->radius, 0.12f) << "the tyre stands on the road";
}

TEST_F(TestTrackFixture, EveryRosterCarCarriesThePartsTheGameLooksUp) {
    // A slash steps down into a child, so "Smoke/Smoke_RL" passes only while Smoke_RL hangs under
    // Smoke. Renaming or reparenting one of these in a template fails here.
    const char* parts[] = {"All Audio Sources", "Spoilers/Spoiler0", "Spoilers/Spoiler3", "Rims/Rim0", "Rims/Rim2",
                           "Smoke/Smoke_RL", "Smoke/Smoke_RR", "BoostEffect", "UseNitroObj", "canvas/bG",
                           "canvas/name", "canvas/rank", "canvas/arrowImage", "Wheels/FL", "Wheels/RL", "mass"};
    // The comparison below is strict and starts from 0, so two cars with equal top speeds fail, as
    // does a first car with none.
    float lastSpeed = 0;
    ASSERT_EQ(game::CarCount(), 7);
    for (int i = 0; i < game::CarCount(); ++i) {
        for (bool computer : {false, true}) {
            eng::GameObject* t = computer ? game::AICarTemplate(i) : game::PlayerCarTemplate(i);
            ASSERT_NE(t, nullptr) << i;
            for (const char* part : parts) EXPECT_NE(t->transform().Find(part), nullptr) << t->Name() << " lacks " << part;
            EXPECT_EQ(t->Tag(), computer ? "AI_Car" : "Player");
            EXPECT_EQ(t->GetComponent<vk::AIDriver>() != nullptr, computer);
        }
        const auto& m = game::CarRoster()[i];
        EXPECT_GT(m.maxSpeed, lastSpeed) << "each car is faster than the one before";
        lastSpeed = m.maxSpeed;
        auto* c = game::PlayerCarTemplate(i)->GetComponent<StuntCarController>();
        EXPECT_FLOAT_EQ(c->maxSpeed, m.maxSpeed);
    }
    // Valid indices run from 0 to 6. One past the end must give null, not the last car again.
    EXPECT_EQ(game::PlayerCarTemplate(7), nullptr);
}

TEST_F(TestTrackFixture, TyresSmokeInAHandbrakeTurnButNotWhenCruising) {
    auto* left = car->transform().Find("Smoke/Smoke_RL")->gameObject().GetComponent<eng::ParticleSystem>();
    auto* right = car->transform().Find("Smoke/Smoke_RR")->gameObject().GetComponent<eng::ParticleSystem>();
    ASSERT_TRUE(left && right);
    Place(game::TestTrack::kSpeedwayStart, 0, 0.5);
    Hold(eng::DriveControl::Gas, true);
    int cruising = 0;
    for (int i = 0; i < 60 * 5; ++i) {
        KeepInLane(game::TestTrack::kSpeedwayStart.x);
        Frames(1);
        // The first 121 of the 300 frames are left out, so smoke from pulling away does not count
        // against the cruise.
        if (i > 120) cruising = std::max(cruising, left->ParticleCount() + right->ParticleCount());
    }
    EXPECT_GT(car->Speed(), 50);
    EXPECT_EQ(cruising, 0) << "gripping tyres do not smoke";
    Hold(eng::DriveControl::Handbrake, true);
    Hold(eng::DriveControl::Right, true);
    // Gas stays held. Left is released explicitly so that a steering key still down from the lane
    // keeping cannot work against Right.
    Hold(eng::DriveControl::Left, false);
    int most = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        most = std::max(most, left->ParticleCount() + right->ParticleCount());
    }
    EXPECT_GT(most, 0) << "the sliding rear tyres smoke";
}

TEST(TestTrackCarChoice, TheTrackSpawnsTheCarChosenInTheGarage) {
    struct Case { int stored; int expected; };
    // With seven cars, 4 and 6 are taken as stored, while 9 and -2 lie outside 0 to 6 and fall
    // back to car 0.
    const Case cases[] = {{4, 4}, {6, 6}, {9, 0}, {-2, 0}};
    for (const auto& c : cases) {
        eng::Engine engine;
        eng::Prefs::OpenInMemory();
        // The choice has to be stored before the scene loads, since the car is spawned from it.
        // Top speed then identifies the car, as no two roster cars share one.
        eng::Prefs::SetInt("CurrentVehicle", c.stored);
        game::InstallBuildList(engine.Scenes());
        ASSERT_TRUE(engine.Scenes().LoadNow("TestTrack"));
        engine.Frame(qh_test::kFrame);
        auto* car = StuntCarController::Player();
        ASSERT_NE(car, nullptr);
        EXPECT_FLOAT_EQ(car->OwnMaxSpeed(), game::CarRoster()[c.expected].maxSpeed) << "stored " << c.stored;
    }
    eng::Prefs::OpenInMemory();
}
