/*
 * Checks the math helpers against numbers worked out by hand: Euler angles to and from
 * quaternions, look rotations, scalar helpers, curves and gradients. Angles are in degrees, with
 * +x right, +y up and +z forward. No engine is needed, and the tests share no state. Small
 * tolerances leave room for float rounding.
 */
#include <gtest/gtest.h>

#include "engine/base/Math.h"

using namespace eng;

TEST(Math, EulerReadBackWrapsIntoZeroTo360) {
    struct Case { Vec3 in, out; } cases[] = {
        {{0, 0, -3}, {0, 0, 357}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, 370, 0}, {350, 10, 0}},
        {{0, -90, 0}, {0, 270, 0}},
    };
    for (auto& c : cases) {
        // Comparing axis by axis works because these pitches stay well away from 90 degrees, where
        // yaw and roll can no longer be told apart.
        Vec3 e = math::ToEuler(math::Euler(c.in));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(e[i], c.out[i], 1e-3) << "axis " << i << " of " << c.in.x << "," << c.in.y << "," << c.in.z;
    }
}

TEST(Math, EulerAppliesZThenXThenY) {
    // Yaw 90 turns North (+z) to East (+x); pitch 90 turns North down (-y).
    Vec3 f = math::Euler(0, 90, 0) * math::kForward;
    EXPECT_NEAR(f.x, 1, 1e-5);
    Vec3 d = math::Euler(90, 0, 0) * math::kForward;
    EXPECT_NEAR(d.y, -1, 1e-5);
    // z first: roll 90 then yaw 90 sends Right (+x) to Up (+y) then stays up.
    Vec3 r = math::Euler(0, 90, 90) * math::kRight;
    EXPECT_NEAR(r.y, 1, 1e-5);
    Quat q = math::Euler(0, 90, 90);
    // The right-hand factor acts first, so this is the roll about forward followed by the yaw
    // about up.
    Quat manual = math::AngleAxis(90, math::kUp) * math::AngleAxis(90, math::kForward);
    EXPECT_NEAR(math::Angle(q, manual), 0, 1e-3);
}

TEST(Math, LookRotationFacesForward) {
    // The direction is not of unit length; the result must still be a pure rotation, here a yaw of
    // 45.
    Quat q = math::LookRotation({1, 0, 1});
    Vec3 f = q * math::kForward;
    EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR((q * math::kUp).y, 1, 1e-5);
    EXPECT_NEAR(math::ToEuler(q).y, 45, 1e-3);
}

TEST(Math, ScalarHelpers) {
    EXPECT_FLOAT_EQ(math::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(math::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(math::Lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(math::LerpUnclamped(0, 10, 2), 20);
    // Goes the short way, 20 degrees up from 350. Half of that is 360, which is not wrapped to 0.
    EXPECT_NEAR(math::LerpAngle(350, 10, 0.5f), 360, 1e-4);
    // 3 is one past the top at 2, so the value has come back down to 1.
    EXPECT_FLOAT_EQ(math::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(math::PingPong(1.5f, 2), 1.5f);
    EXPECT_FLOAT_EQ(math::Clamp01(-1), 0);
    float v = 0, x = 0;
    // The velocity v must be kept between calls. Ten seconds of steps are ample for a smoothing
    // time of 0.3 s.
    for (int i = 0; i < 600; ++i) x = math::SmoothDamp(x, 10, v, 0.3f, 1.0f / 60);
    EXPECT_NEAR(x, 10, 1e-3);
}

#include "engine/base/Curve.h"

TEST(Math, CurvesPassThroughTheirKeysAndClampOutside) {
    Curve lin = Curve::Linear({{0, 0}, {1000, 100}, {2000, 50}});
    EXPECT_FLOAT_EQ(lin.Evaluate(-5), 0);
    EXPECT_NEAR(lin.Evaluate(500), 50, 1e-3);
    EXPECT_NEAR(lin.Evaluate(1500), 75, 1e-3);
    EXPECT_FLOAT_EQ(lin.Evaluate(9999), 50);
    Curve smooth = Curve::Smooth({{0, 0}, {1, 10}, {2, 0}});
    EXPECT_NEAR(smooth.Evaluate(1), 10, 1e-4);
    EXPECT_GT(smooth.Evaluate(0.5f), 4);
    Gradient g({{0, Color(0, 0, 0)}, {1, Color(1, 1, 1)}});
    EXPECT_NEAR(g.Evaluate(0.25f).r, 0.25f, 1e-5);
}
