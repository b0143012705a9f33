// The moving platforms and rotators: the pendulum's turning angles, the to-and-fro pauses, the
// swinging rotator, the spinners and rotate_'s three modes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Math.h"
#include "engine/systems/physics/BoxCollider.h"
#include "game/props/RotateObject.h"
#include "game/props/Rotator.h"
#include "game/props/ToandFro_Motion.h"
#include "game/props/pendulum.h"
#include "game/props/rotateAround.h"
#include "game/props/rotateObjectBT2V.h"
#include "game/props/rotate_.h"
#include "tests/game/props/PropsWorld.h"

using namespace props_test;
using namespace game;
using eng::Vec3;
namespace math = eng::math;

namespace {
struct MovingPlatforms : PropsWorld {};

// The lengths of the runs of frames in which `values` stays at `v` (within 1e-4).
std::vector<double> Stays(const std::vector<float>& values, float v) {
    std::vector<double> runs;
    int run = 0;
    for (float x : values) {
        if (std::fabs(x - v) < 1e-4f) ++run;
        else if (run) runs.push_back(run * kFrame), run = 0;
    }
    if (run) runs.push_back(run * kFrame);
    return runs;
}
}  // namespace

TEST_F(MovingPlatforms, PendulumTurnsAtItsTwoAnglesAsReadBackInZeroTo360) {
    struct Case { float start, min, max; };
    // Hanging at 180 between 130 and 230; starting at or below the low angle swings up first.
    for (Case c : {Case{180, 130, 230}, Case{130, 130, 230}, Case{100, 130, 230}}) {
        SCOPED_TRACE(testing::Message() << "start " << c.start);
        Fresh();
        eng::GameObject* o = Object("Pendulum");
        o->transform().SetLocalEulerAngles({0, 0, c.start});
        auto* p = o->AddComponent<pendulum>();
        p->startDelay = 0.5f;
        p->speed = 90;
        p->MinPosAngle = c.min;
        p->MaxPosAngle = c.max;
        std::vector<float> z;
        RunWatching(6, [&] { z.push_back(o->transform().LocalEulerAngles().z); });
        // Nothing moves during the delay.
        EXPECT_NEAR(z[int(0.45 / kFrame)], c.start, 1e-3f);
        // The first move after the delay heads down from a high start, up from a low one.
        const float firstMove = z[int(0.6 / kFrame)] - c.start;
        if (c.start > c.min) EXPECT_LT(firstMove, 0);
        else EXPECT_GT(firstMove, 0);
        // The swing turns within one step (and one degree) past each angle, never further.
        float lo = 360, hi = 0;
        int turns = 0;
        for (size_t i = 2; i < z.size(); ++i) {
            lo = std::min(lo, z[i]);
            hi = std::max(hi, z[i]);
            if ((z[i] - z[i - 1]) * (z[i - 1] - z[i - 2]) < 0) ++turns;
        }
        EXPECT_GE(lo, std::min(c.start, c.min - 1) - 1e-3f);
        EXPECT_LE(lo, c.min);
        EXPECT_GE(hi, c.max);
        EXPECT_LE(hi, c.max + 1 + 1e-3f);
        EXPECT_GE(turns, 3);  // 100 degrees at 90 a second: a turn every 1.1 s or so
    }
}

TEST_F(MovingPlatforms, ToAndFroSlidesBetweenZeroAndItsLengthPausingAtBothEnds) {
    struct Case { bool negative; };
    for (Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.negative ? "negative" : "positive");
        Fresh();
        eng::GameObject* o = Object("Slider", {7, 2, 3});
        auto* m = o->AddComponent<ToandFro_Motion>();
        m->SpeedValue = 0.25f;  // lands exactly on 5 after 20 ticks and on 0 after 40
        m->PingPong_value = 5;
        m->StayTime = 0.5f;
        m->isNegative = c.negative;
        std::vector<float> x;
        RunWatching(6, [&] {
            x.push_back(o->transform().LocalPosition().x);
            EXPECT_FLOAT_EQ(o->transform().LocalPosition().y, 2);
            EXPECT_FLOAT_EQ(o->transform().LocalPosition().z, 3);
        });
        const float end = c.negative ? -5 : 5;
        for (float v : x) EXPECT_TRUE(c.negative ? (v <= 0 && v >= -5) : (v >= 0 && v <= 5)) << v;
        // Each stay at an end lasts StayTime (the last one may be cut by the end of the run).
        const std::vector<double> atEnd = Stays(x, end), atZero = Stays(x, 0);
        ASSERT_GE(atEnd.size(), 2u);
        ASSERT_GE(atZero.size(), 2u);
        for (size_t i = 0; i + 1 < atEnd.size(); ++i) EXPECT_NEAR(atEnd[i], 0.5, 1.5 * kFrame);
        for (size_t i = 0; i + 1 < atZero.size(); ++i) EXPECT_NEAR(atZero[i], 0.5, 1.5 * kFrame);
    }
}

TEST_F(MovingPlatforms, ToAndFroWaitsItsStartDelayAndAtSpeedZeroPausesAgainAndAgain) {
    eng::GameObject* o = Object("Slider", {9, 0, 0});
    auto* m = o->AddComponent<ToandFro_Motion>();
    m->SpeedValue = 0.1f;
    m->PingPong_value = 4;
    m->SatrtDelay = 1;
    Run(0.9);
    EXPECT_FLOAT_EQ(o->transform().LocalPosition().x, 9);  // not moved yet
    Run(0.3);
    EXPECT_GT(o->transform().LocalPosition().x, 0.3f);
    EXPECT_LT(o->transform().LocalPosition().x, 4);

    Fresh();
    eng::GameObject* still = Object("Still", {3, 0, 0});
    auto* s = still->AddComponent<ToandFro_Motion>();
    s->SpeedValue = 0;
    s->StayTime = 0.5f;
    Run(2.1);
    EXPECT_FLOAT_EQ(still->transform().LocalPosition().x, 0);
    // A tick, a half-second pause, a tick...: the fifth tick comes at 4 × (0.5 s + a frame).
    EXPECT_EQ(s->timer, 5);
}

TEST_F(MovingPlatforms, SwingingRotatorRunsBetweenZeroAndMaxAboutTheFirstAxisSet) {
    struct Case { bool x, y, z; int axis; };
    for (Case c : {Case{true, true, false, 0}, Case{false, true, true, 1}, Case{false, false, false, 2}}) {
        SCOPED_TRACE(c.axis);
        Fresh();
        eng::GameObject* o = Object("Swing");
        o->transform().SetEulerAngles({10, 20, 30});
        auto* r = o->AddComponent<rotateObjectBT2V>();
        r->xAxis = c.x;
        r->yAxis = c.y;
        r->zAxis = c.z;
        r->speed = 2;
        r->MaxValue = 60;  // the top after 30 ticks, back at 0 after 60
        r->MinValue = 0;
        r->StayTimeAtMax = 0.5f;
        r->StayTimeAtMin = 0.25f;
        std::vector<float> a;
        RunWatching(4, [&] {
            const Vec3 e = o->transform().EulerAngles();
            a.push_back(e[c.axis] > 180 ? e[c.axis] - 360 : e[c.axis]);
            for (int k = 0; k < 3; ++k)
                if (k != c.axis) EXPECT_NEAR(std::fmod(e[k] + 180, 360.0f) - 180, 0, 1e-3f) << k;
        });
        float hi = -1;
        for (float v : a) {
            hi = std::max(hi, v);
            EXPECT_GE(v, -1e-3f);
        }
        EXPECT_NEAR(hi, 60, 1e-3f);
        const std::vector<double> top = Stays(a, 60), low = Stays(a, 0);
        ASSERT_GE(top.size(), 1u);
        EXPECT_NEAR(top[0], 0.5 + kFrame, 1.5 * kFrame);
        ASSERT_GE(low.size(), 1u);
        EXPECT_NEAR(low[0], 0.25 + kFrame, 1.5 * kFrame);
    }
}

TEST_F(MovingPlatforms, SpinnersTurnAtTheirRates) {
    // RotateObject: one turn per selected local axis each frame, after its delay.
    eng::GameObject* a = Object("Spin");
    auto* r = a->AddComponent<RotateObject>();
    r->Xaxis = r->Yaxis = r->Zaxis = true;
    r->speed = 30;
    r->StartDelay = 0.5f;
    Run(0.45);
    EXPECT_LT(math::Angle(a->transform().Rotation(), eng::Quat(1, 0, 0, 0)), 1e-3f);
    Run(0.1);
    const eng::Quat before = a->transform().Rotation();
    Frames(1);
    const float step = 30 * kFrame;
    const eng::Quat turn = math::Euler(step, 0, 0) * math::Euler(0, step, 0) * math::Euler(0, 0, step);
    EXPECT_LT(math::Angle(a->transform().Rotation(), before * turn), 0.01f);
    EXPECT_GT(math::Angle(a->transform().Rotation(), before * math::Euler(step, 0, 0)), 0.5f);

    // Rotator: yaw only, by curve × speed per reference tick; pitch and roll held at 0.
    eng::GameObject* b = Object("Yaw");
    b->transform().SetEulerAngles({20, 10, 5});
    auto* y = b->AddComponent<Rotator>();
    y->curve = eng::Curve::Linear({{0, 1}, {10, 1}});
    y->speed = 0.5f;
    Run(1);
    const Vec3 e = b->transform().EulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
    EXPECT_NEAR(e.y, 10 + 60 * 0.5f, 0.6f);

    // rotateAround: an orbit about the world's up axis through the target.
    eng::GameObject* centre = Object("Centre", {5, 0, 5});
    eng::GameObject* moon = Object("Moon", {10, 1, 5});
    auto* orbit = moon->AddComponent<rotateAround>();
    orbit->target = centre;
    orbit->speed = 90;
    Run(1);
    EXPECT_NEAR(glm::distance(moon->transform().Position(), Vec3(5, 1, 0)), 0, 0.2f);  // a quarter turn clockwise seen from above
}

TEST_F(MovingPlatforms, RotateUnderscoreSpinsBobsOrLiftsOnceByMode) {
    // rotate: degrees per second about the local axes.
    eng::GameObject* s = Object("Spin");
    auto* spin = s->AddComponent<rotate_>();
    spin->obj_status = rotate_::status::rotate;
    spin->y = 45;
    Run(1);
    EXPECT_NEAR(s->transform().EulerAngles().y, 45, 0.1f);

    // move: height = center_val + PingPong(clock × speed, ping_pong_val), x and z kept.
    eng::GameObject* b = Object("Bob", {3, 0, 4});
    auto* bob = b->AddComponent<rotate_>();
    bob->obj_status = rotate_::status::move;
    bob->center_val = 10;
    bob->ping_pong_val = 2;
    bob->speed = 1;
    for (int i = 0; i < 5; ++i) {
        Run(0.7);
        const float expected = 10 + math::PingPong(float(Now()), 2);
        EXPECT_NEAR(b->transform().Position().y, expected, 0.02f) << Now();
        EXPECT_FLOAT_EQ(b->transform().Position().x, 3);
    }

    // move_once: still until its go flag, then eases toward y.
    eng::GameObject* l = Object("Lift", {0, 2, 0});
    auto* lift = l->AddComponent<rotate_>();
    lift->obj_status = rotate_::status::move_once;
    lift->y = 12;
    lift->speed = 2;
    lift->move_once_ = true;  // cleared when it first runs
    Run(1);
    EXPECT_FLOAT_EQ(l->transform().Position().y, 2);
    lift->StartMoveOnce();
    Frames(1);
    EXPECT_NEAR(l->transform().Position().y, 2 + 10 * 2 * kFrame, 1e-3f);
    Run(5);
    EXPECT_NEAR(l->transform().Position().y, 12, 0.01f);
}

TEST_F(MovingPlatforms, LiftStartsWhenThePlayersCarEntersAndHeightsCountFromThePlacement) {
    Ground();
    eng::GameObject* l = Object("Lift", {0, 3, 20});
    auto* box = l->AddComponent<eng::BoxCollider>();
    box->SetTrigger(true);
    box->size = {6, 4, 6};
    auto* lift = l->AddComponent<rotate_>();
    lift->obj_status = rotate_::status::move_once;
    lift->y = 5;
    lift->speed = 3;
    lift->heightsFromPlacement = true;
    eng::Rigidbody* car = Car({0, 0.6f, 0});
    Run(1);
    EXPECT_FLOAT_EQ(l->transform().Position().y, 3);
    EXPECT_FLOAT_EQ(lift->y, 8);  // 5 above where it stands
    car->transform().SetPosition({0, 1.5f, 20});
    car->WakeUp();  // it came to rest on the ground
    Run(3);
    EXPECT_NEAR(l->transform().Position().y, 8, 0.01f);
}
