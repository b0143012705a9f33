// When the car's driving sounds are cued, step by step: landings after a flight (louder for a
// faster fall), crashes on a sudden loss of speed, the scrape and the squeal loops; and the coin
// chime's climbing pitch for quick pickups.
#include <gtest/gtest.h>

#include <cmath>

#include "game/stunt/CoinChime.h"
#include "game/vehicle/DrivingSoundCues.h"

using namespace game;

namespace {
// Negative vertical speed is downward. The default speed of 20 matches Ground(), so touching down
// with both defaults involves no loss of speed that could count as a crash.
DrivingSample Air(float vy, float speed = 20) {
    DrivingSample s;
    s.verticalSpeed = vy;
    s.horizontalSpeed = speed;
    return s;
}
// The vertical speed is not set here, so the loudness of a landing can only come from the fall
// seen in the air steps before it.
DrivingSample Ground(float speed = 20, float slip = 0, bool wall = false) {
    DrivingSample s;
    s.grounded = true;
    s.horizontalSpeed = speed;
    s.slip = slip;
    s.touchingWall = wall;
    return s;
}
// The landing level after `steps` physics steps in the air falling at `fall` m/s at the end.
float LandAfter(int steps, float fall) {
    DrivingSoundCues cues;
    cues.Step(Ground());
    // The fall speeds up evenly to its full value on the last step: with 20 steps and a fall of 3
    // it goes from -0.15 to -3. The casts matter, since integer division would give 0 until the
    // last step.
    for (int i = 0; i < steps; ++i) cues.Step(Air(-fall * float(i + 1) / float(steps)));
    return cues.Step(Ground()).landing;
}
}  // namespace

TEST(DrivingSoundCues, LandingsAreHeardAfterAFlightAndScaleWithTheFall) {
    // Equal bounds pin an exact level: 0 is no landing at all and 1 is full weight. The softer
    // landings get a range, which leaves the curve between some room.
    struct Case {
        const char* what;
        int steps;
        float fall;
        float lo, hi;
    } cases[] = {
        {"a bump over a seam is no landing", 5, 2, 0, 0},
        {"a short hop lands softly", 20, 3, 0.2f, 0.25f},
        {"a medium drop lands at half weight", 60, 8, 0.45f, 0.55f},
        {"a big jump lands at full weight", 150, 30, 1, 1},
    };
    for (const auto& c : cases) {
        const float l = LandAfter(c.steps, c.fall);
        EXPECT_GE(l, c.lo) << c.what;
        EXPECT_LE(l, c.hi) << c.what;
    }
    // Both flights last 60 steps, so only the speed of the fall can make the difference.
    EXPECT_GT(LandAfter(60, 12), LandAfter(60, 6)) << "a faster fall thumps harder";
}

TEST(DrivingSoundCues, OnlyOneLandingPerFlight) {
    DrivingSoundCues cues;
    // No ground step comes first: a car that starts out in the air must still get its landing.
    for (int i = 0; i < 50; ++i) cues.Step(Air(-10));
    EXPECT_GT(cues.Step(Ground()).landing, 0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(cues.Step(Ground()).landing, 0) << "rolling on after the landing";
}

TEST(DrivingSoundCues, ASuddenLossOfSpeedIsACrashButBrakingIsNot) {
    DrivingSoundCues braking;
    // At 0.4 m/s a step, 30 m/s is gone after about 75 steps; the remaining ones check that
    // standing still is silent too.
    float v = 30;
    for (int i = 0; i < 100; ++i) {
        v = std::max(0.0f, v - 0.4f);  // 20 m/s² of braking at 50 steps a second
        EXPECT_EQ(braking.Step(Ground(v)).crash, 0) << "step " << i;
    }
    DrivingSoundCues wall;
    wall.Step(Ground(30));
    const float hit = wall.Step(Ground(4)).crash;
    EXPECT_GT(hit, 0.9f) << "from 30 to 4 m/s in a step";
    // This step loses another 4 m/s, ten times what a braking step loses, and must still be silent
    // because it follows straight on the hit.
    EXPECT_EQ(wall.Step(Ground(0)).crash, 0) << "the same hit does not crash twice";
    DrivingSoundCues glance;
    // A new object, so the earlier hit can't mute this one. The loss is 7 m/s against 26 for the
    // wall, which must be heard but more quietly.
    glance.Step(Ground(20));
    const float soft = glance.Step(Ground(13)).crash;
    EXPECT_GT(soft, 0);
    EXPECT_LT(soft, hit) << "a glancing blow crashes quieter";
}

TEST(DrivingSoundCues, AResetForgetsTheLastSpeedAndTheFlight) {
    DrivingSoundCues cues;
    cues.Step(Ground(30));
    for (int i = 0; i < 50; ++i) cues.Step(Air(-15, 30));
    // Without the reset, the next step would look like a drop from 30 m/s to 0 and the end of a
    // 50-step flight, cueing both a crash and a landing.
    cues.Reset();  // put back at a checkpoint, at rest
    const DrivingCues c = cues.Step(Ground(0));
    EXPECT_EQ(c.crash, 0);
    EXPECT_EQ(c.landing, 0);
}

TEST(DrivingSoundCues, ScrapeAndSquealNeedMovementAndTheirCause) {
    struct Case {
        const char* what;
        DrivingSample s;
        bool scrape, squeal;
    } cases[] = {
        {"cruising", Ground(20), false, false},
        {"side against a rail", Ground(20, 0, true), true, false},
        {"parked against a rail", Ground(0.5f, 0, true), false, false},
        {"drifting", Ground(15, 0.6f), false, true},
        {"slight slip in a fast bend", Ground(25, 0.2f), false, false},
        {"spinning the wheels at a standstill", Ground(0, 1.0f), false, false},
        {"drifting along a rail", Ground(15, 0.8f, true), true, true},
    };
    for (const auto& c : cases) {
        // Each case is a single step on a new object, so scrape and squeal must follow from the
        // sample alone, with no earlier step to build on.
        DrivingSoundCues cues;
        const DrivingCues out = cues.Step(c.s);
        EXPECT_EQ(out.scrape > 0, c.scrape) << c.what;
        EXPECT_EQ(out.squeal > 0, c.squeal) << c.what;
    }
    DrivingSoundCues cues;
    // Speed is 15 in both samples and only the slip differs, so the louder squeal has to come from
    // the slip.
    EXPECT_GT(cues.Step(Ground(15, 0.9f)).squeal, cues.Step(Ground(15, 0.5f)).squeal) << "a wider slide squeals louder";
}

TEST(CoinChime, QuickPickupsClimbAScaleAndAPauseStartsAgain) {
    CoinChime chime;
    const float semitone = std::pow(2.0f, 1.0f / 12.0f);
    // Gaps of 0.3 and 0.5 seconds keep the climb going, while the 1.8 seconds between 11.2 and
    // 13.0 send it back to the base pitch. The steps 0, 2, 4, 5, 7 open a major scale; 7 semitones
    // is a pitch factor of about 1.498.
    struct Step {
        double at;
        float semitones;
    } steps[] = {{10.0, 0}, {10.3, 2}, {10.6, 4}, {10.9, 5}, {11.2, 7}, {13.0, 0}, {13.5, 2}};
    for (const auto& s : steps)
        EXPECT_NEAR(chime.Pickup(s.at), std::pow(semitone, s.semitones), 1e-4f) << "pickup at " << s.at;
    double t = 20;
    float last = 0;
    // Forty pickups 0.2 seconds apart never leave a pause long enough to start again, so the climb
    // runs into its top step. Two octaves double the pitch twice, hence the bound of 4.
    for (int i = 0; i < 40; ++i, t += 0.2) last = chime.Pickup(t);
    EXPECT_EQ(chime.Step(), CoinChime::kTopStep) << "a long line of coins stops climbing";
    EXPECT_LE(last, 4.0f + 1e-4f) << "two octaves at most";
}
