// The timed hazards: the cannon's shots, the blast body's push, the launching start light.
#include <gtest/gtest.h>

#include "engine/systems/physics/SphereCollider.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "game/props/CannonFire.h"
#include "game/props/FireCar.h"
#include "game/props/FireExplodForce.h"
#include "tests/game/props/PropsWorld.h"

using namespace props_test;
using namespace game;
using eng::Vec3;

namespace {

struct Cannon {
    CannonFire* cannon;
    eng::GameObject* ball;
    eng::GameObject* muzzle;
};

struct TimedHazards : PropsWorld {
    // A cannon whose muzzle faces +z (its x axis turned there); the ball waits far below.
    Cannon MakeCannon(float startDelay, float fireTime, bool withMuzzle = true) {
        eng::GameObject* o = Object("Cannon", {0, 5, 0});
        eng::GameObject* muzzle = Object("Muzzle", {0, 6, 2}, o);
        muzzle->transform().SetEulerAngles({0, -90, 0});
        eng::GameObject* ball = Object("FireBall", {40, 30, 40});
        ball->AddComponent<eng::SphereCollider>()->radius = 0.5f;
        ball->AddComponent<eng::MeshRenderer>(eng::MeshFactory::Sphere(0.5f), eng::Material::Lit({0, 0, 0, 1}));
        auto* rb = ball->AddComponent<eng::Rigidbody>();
        rb->SetMass(100);
        rb->SetKinematic(true);
        auto* c = o->AddComponent<CannonFire>();
        c->_FireBall = ball;
        if (withMuzzle) c->_terminal = muzzle;
        c->_force = 2000;  // 20 m/s for the 100 kg ball
        c->_startDelay = startDelay;
        c->_FireTime = fireTime;
        return {c, ball, muzzle};
    }
};

}  // namespace

TEST_F(TimedHazards, CannonFiresAfterItsDelayThenEveryIntervalFromTheMuzzle) {
    struct Case { float delay, interval; };
    for (Case c : {Case{0, 1.5f}, Case{2, 1}, Case{0.5f, 2.5f}}) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " interval " << c.interval);
        Fresh();  // each case on its own clock
        Cannon k = MakeCannon(c.delay, c.interval);
        std::vector<double> shots;
        // A shot puts the ball exactly at the muzzle, in the frame it is fired.
        RunWatching(c.delay + 3 * c.interval + 0.1, [&] {
            if (glm::length(k.ball->transform().Position() - k.muzzle->transform().Position()) < 1e-4f) shots.push_back(Now());
        });
        ASSERT_EQ(shots.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(shots[i], c.delay + i * c.interval, 1.5 * kFrame) << i;
    }
}

TEST_F(TimedHazards, TheBallLeavesAlongTheMuzzlesXAxisWithGravityOn) {
    Cannon k = MakeCannon(0.2f, 5);
    Run(0.3);
    auto* rb = k.ball->GetComponent<eng::Rigidbody>();
    EXPECT_FALSE(rb->IsKinematic());
    EXPECT_TRUE(rb->UseGravity());
    const Vec3 v = rb->Velocity();
    EXPECT_NEAR(v.z, 20, 0.5f);  // the muzzle's x axis is the world's +z
    EXPECT_NEAR(v.x, 0, 1e-3f);
    EXPECT_LT(v.y, 0);  // falling already
    // Seen again before the next shot: it flew off the muzzle.
    EXPECT_GT(glm::length(k.ball->transform().Position() - k.muzzle->transform().Position()), 1);
}

TEST_F(TimedHazards, ACannonWithoutAMuzzleFiresTheBallFromWhereItLies) {
    Cannon k = MakeCannon(0.5f, 1, false);
    const Vec3 start = k.ball->transform().Position();
    Run(0.5 + 2 * kFrame);
    // Fired along its own x axis (it was never turned), from its own spot.
    auto* rb = k.ball->GetComponent<eng::Rigidbody>();
    EXPECT_NEAR(rb->Velocity().x, 20, 0.5f);
    EXPECT_LT(glm::length(k.ball->transform().Position() - start), 1.0f);
    Run(1);
    // The second shot fires it again from where the first flight took it.
    EXPECT_GT(glm::length(k.ball->transform().Position() - start), 15);
}

TEST_F(TimedHazards, BlastThrowsThePlayersCarOnlyWithinItsRadius) {
    struct Case { const char* tag; float radius; bool thrown; };
    for (Case c : {Case{"Player", 35, true}, Case{"Player", 1, false}, Case{"Untagged", 35, false}}) {
        SCOPED_TRACE(testing::Message() << c.tag << " radius " << c.radius);
        Fresh();
        // A wide blast slab; the car lands on it 4 m from its centre.
        eng::GameObject* blast = Object("Blast", {0, -0.5f, 0});
        blast->AddComponent<eng::BoxCollider>()->size = {20, 1, 20};
        auto* f = blast->AddComponent<FireExplodForce>();
        f->Radius = c.radius;
        f->Force = 8000;
        f->UpForce = 1;
        eng::Rigidbody* car = Car({4, 1.2f, 0});
        car->gameObject().SetTag(c.tag);
        float topSpeed = 0;
        RunWatching(1.0, [&] { topSpeed = std::max(topSpeed, glm::length(car->Velocity())); });
        if (c.thrown) EXPECT_GT(topSpeed, 6.0f);  // 8 m/s at the centre, less the fall-off
        else EXPECT_LT(topSpeed, 4.0f);           // only the short fall onto the slab
    }
}

namespace {

struct StartLight {
    FireCar* light;
    eng::MeshRenderer *red, *yellow, *green;
};

struct StartLightTest : PropsWorld {
    StartLight Make(float d, float force, bool fire) {
        eng::GameObject* o = Object("StartLight");
        auto* fc = o->AddComponent<FireCar>();
        auto lamp = [&](const char* name, StartLamps::List& list) {
            eng::GameObject* l = Object(name, {0, 5, 0}, o);
            auto* r = l->AddComponent<eng::MeshRenderer>(eng::MeshFactory::Sphere(0.3f), eng::Material::Lit({1, 1, 1, 1}));
            list.emplace_back(r);
            return r;
        };
        StartLight s{fc, lamp("Red", fc->RedLight), lamp("Yellow", fc->YellowLight), lamp("Green", fc->GreenLight)};
        fc->_startDelay = d;
        fc->_force = force;
        fc->isFire = fire;
        return s;
    }
    static std::string Lamps(const StartLight& s) {
        auto name = [](const eng::MeshRenderer* r) {
            const eng::Color c = StartLamps::ColourOf(*r);
            if (c == StartLamps::kRed) return 'R';
            if (c == StartLamps::kYellow) return 'Y';
            if (c == StartLamps::kGreen) return 'G';
            return c == StartLamps::kOff ? '-' : '?';
        };
        return {name(s.red), name(s.yellow), name(s.green)};
    }
};

}  // namespace

TEST_F(StartLightTest, LampsStepRedYellowGreenOneDelayApartAndGreenStays) {
    StartLight s = Make(0.8f, 0, true);
    // Colour of (red, yellow, green) at times around each step of 0.8 s.
    const std::pair<double, std::string> expected[] = {
        {0.75, "---"}, {0.85, "R--"}, {1.55, "R--"}, {1.65, "-Y-"}, {2.35, "-Y-"}, {2.45, "--G"}, {8, "--G"}};
    for (auto& [at, lamps] : expected) {
        Run(at - Now());
        EXPECT_EQ(Lamps(s), lamps) << "at " << at;
    }
}

TEST_F(StartLightTest, LaunchReleasesTheCarAndPushesItAlongItsOwnForwardAxis) {
    struct Case { bool fire; float expectedSpeed; };
    for (Case c : {Case{true, 12}, Case{false, 0}}) {
        SCOPED_TRACE(c.fire ? "isFire" : "no fire");
        Fresh();
        Ground();
        StartLight s = Make(0.5f, 12000, c.fire);
        eng::Rigidbody* car = Car({0, 0.5f, 0}, 1000);
        car->transform().SetEulerAngles({0, 90, 0});  // facing +x
        car->SetKinematic(true);
        car->SetUseGravity(false);
        // Launch at 4 × 0.5 + 0.2 = 2.2 s: held until then.
        Run(2.2 - kFrame);
        EXPECT_TRUE(car->IsKinematic());
        Run(2 * kFrame + 0.02);
        EXPECT_FALSE(car->IsKinematic());
        EXPECT_TRUE(car->UseGravity());
        EXPECT_NEAR(car->Velocity().x, c.expectedSpeed, 0.6f);
        EXPECT_NEAR(car->Velocity().z, 0, 0.05f);
        EXPECT_EQ(s.light->rigid.Get(), car);
    }
}
