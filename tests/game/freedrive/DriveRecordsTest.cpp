// Free drive's records, step by step: distance along the ground (not through a respawn), jumps
// measured from take-off to landing, bumps that are no jumps, top speed; which steps beat a best,
// and a first drive that does not flash for its first metre.
#include <gtest/gtest.h>

#include "game/freedrive/DriveRecords.h"
#include "game/freedrive/FreeDriveGoals.h"

using namespace game;

namespace {
DriveStep At(float x, float z, bool grounded = true, float speed = 50) {
    DriveStep s;
    s.x = x;
    s.z = z;
    s.grounded = grounded;
    s.speedKmh = speed;
    return s;
}
// Drives north 0.5 m a step for `steps` steps from z, in the air from `liftAt` for `airSteps`.
int Drive(DriveRecords& r, float& z, int steps, int liftAt = -1, int airSteps = 0, float speed = 50) {
    int beaten = 0;
    for (int i = 0; i < steps; ++i) {
        z += 0.5f;
        const bool air = liftAt >= 0 && i >= liftAt && i < liftAt + airSteps;
        beaten |= r.Step(At(0, z, !air, speed));
    }
    return beaten;
}
}  // namespace

TEST(DriveRecords, DistanceFollowsTheGroundAndSkipsARespawn) {
    DriveRecords r;
    float z = 0;
    Drive(r, z, 201);
    EXPECT_NEAR(r.Current().distance, 100, 0.01f);
    r.Step(At(500, 500));  // put back at the spawn point far away
    Drive(r, z = 500, 20);
    EXPECT_NEAR(r.Current().distance, 100 + 10, 0.6f) << "the jump to the spawn point is not driven";
}

TEST(DriveRecords, JumpsAreMeasuredFromTakeOffToLandingAndBumpsDoNotCount) {
    struct Case {
        const char* what;
        int airSteps;
        float jump, airtime;
    } cases[] = {
        {"a bump of 0.2 s", 10, 0, 0},
        {"a jump of 1 s", 50, 25, 1.0f},
        {"a jump of 3 s", 150, 75, 3.0f},
    };
    for (const auto& c : cases) {
        DriveRecords r;
        float z = 0;
        Drive(r, z, 400, 100, c.airSteps);
        EXPECT_NEAR(r.Best().jump, c.jump, 0.01f) << c.what;
        EXPECT_NEAR(r.Best().airtime, c.airtime, 0.001f) << c.what;
    }
}

TEST(DriveRecords, OnlyABetterJumpBeatsTheStoredBest) {
    DriveBests stored;
    stored.jump = 40;
    stored.airtime = 2;
    DriveRecords r(stored);
    float z = 0;
    EXPECT_EQ(Drive(r, z, 200, 20, 50) & (DriveRecords::kJump | DriveRecords::kAirtime), 0) << "a shorter jump";
    EXPECT_FLOAT_EQ(r.Best().jump, 40);
    const int beaten = Drive(r, z, 300, 20, 120);
    EXPECT_TRUE(beaten & DriveRecords::kJump);
    EXPECT_TRUE(beaten & DriveRecords::kAirtime);
    EXPECT_GT(r.Best().jump, 40);
}

TEST(DriveRecords, DistanceAndSpeedFlashOnceWhenTheyPassAStoredBestAndNeverOnAFirstDrive) {
    DriveRecords first;
    float z = 0;
    EXPECT_EQ(Drive(first, z, 200, -1, 0, 120) & (DriveRecords::kDistance | DriveRecords::kTopSpeed), 0);
    EXPECT_NEAR(first.Best().distance, 99.5f, 0.01f) << "the best follows quietly";
    EXPECT_FLOAT_EQ(first.Best().topSpeed, 120);

    DriveBests stored;
    stored.distance = 50;
    stored.topSpeed = 100;
    DriveRecords r(stored);
    z = 0;
    int distanceFlashes = 0, speedFlashes = 0;
    for (int i = 0; i < 400; ++i) {
        z += 0.5f;
        const int b = r.Step(At(0, z, true, 90 + float(i) * 0.1f));
        distanceFlashes += (b & DriveRecords::kDistance) != 0;
        speedFlashes += (b & DriveRecords::kTopSpeed) != 0;
    }
    EXPECT_EQ(distanceFlashes, 1);
    EXPECT_EQ(speedFlashes, 1);
    EXPECT_NEAR(r.Best().distance, 199.5f, 0.01f);
}

TEST(FreeDriveGoals, TextsOfTheRecords) {
    DriveBests b;
    b.distance = 12345.9f;
    b.jump = 42.34f;
    b.airtime = 2.06f;
    b.topSpeed = 181.7f;
    EXPECT_EQ(FreeDriveGoals::RecordText(DriveRecords::kDistance, b), "LONGEST DRIVE 12,345 m");
    EXPECT_EQ(FreeDriveGoals::RecordText(DriveRecords::kJump, b), "LONGEST JUMP 42.3 m");
    EXPECT_EQ(FreeDriveGoals::RecordText(DriveRecords::kAirtime, b), "LONGEST AIRTIME 2.1 s");
    EXPECT_EQ(FreeDriveGoals::RecordText(DriveRecords::kTopSpeed, b), "TOP SPEED 181 km/h");
}

TEST(DriveRecords, ADropOnTheSpotIsNoJump) {
    DriveRecords r;
    for (int i = 0; i < 60; ++i) r.Step(At(3, 3, i < 50, 0));  // spawned in the air, lands in place
    EXPECT_EQ(r.Best().jump, 0);
    EXPECT_EQ(r.Best().airtime, 0) << "nor airtime worth a flash";
}
