// Free drive's goals in the real scene, driven by the map's autopilot: the distance counter
// climbs, the bests reach the store in few batches, a jump flashes "NEW BEST", and the next drive
// starts from the stored bests.
#include "tests/scenarios/FreeDriveFixture.h"

#include "engine/systems/ui/Text.h"
#include "game/freedrive/FreeDriveGoals.h"

using namespace game;

TEST(FreeDriveGoals, TheAutopilotsDriveSetsBestsThatTheStoreKeeps) {
    FreeDrive fd(-1, true);
    auto* goals = fd.Scene().FindObjectOfType<FreeDriveGoals>();
    ASSERT_NE(goals, nullptr);
    bool flashed = false;
    std::string flashText;
    const int seconds = 150;  // long enough for the road's first jumps
    // Runs 60 × 150 = 9000 frames of 1/60 s each.
    for (int i = 0; i < 60 * seconds; ++i) {
        fd.engine.Frame(1 / 60.f);
        // Only the first flash is kept, and its text is read while it shows, since it may be over
        // when the loop ends.
        if (goals->Flashing() && !flashed) {
            flashed = true;
            flashText = goals->newBestText->GetText();
        }
    }
    const DriveBests& best = goals->Records().Best();
    EXPECT_GT(goals->Records().Current().distance, 1000);
    EXPECT_GT(best.topSpeed, 60);
    EXPECT_EQ(goals->distanceText->GetText().back(), 'm');
    EXPECT_GT(best.jump, 10) << "the road has jumps";
    EXPECT_TRUE(flashed) << "a first jump is a new best";
    EXPECT_EQ(flashText, "NEW BEST");
    // At most 160 saves in 9000 frames, so saving on every frame would fail here.
    EXPECT_LE(goals->Saves(), seconds + 10) << "about one batch a second at most";
    EXPECT_GE(goals->Saves(), 1);
    const DriveBests stored = FreeDriveGoals::LoadBests();
    // The store may lag by the last second's driving: 60 m allows for 60 m/s, which is 216 km/h.
    EXPECT_NEAR(stored.distance, best.distance, 60) << "saved within the last second";
    EXPECT_NEAR(stored.topSpeed, best.topSpeed, 30);
    // Jumps are stored in whole tenths of a metre, so up to 0.1 m can be lost in the conversion.
    EXPECT_NEAR(stored.jump, best.jump, 0.11f) << "a jump is saved at its landing";
}

TEST(FreeDriveGoals, TheNextDriveStartsFromTheStoredBests) {
    // The hook runs after the store is opened and before the scene loads, so these values are
    // neither wiped nor set too late.
    FreeDrive fd(-1, false, [](eng::Engine&) {
        eng::Prefs::SetInt(FreeDriveGoals::kBestDistanceKey, 5000);
        // Jump is in tenths of a metre and airtime in hundredths of a second, so 423 reads back as
        // 42.3 m and 206 as 2.06 s; distance and speed are whole metres and km/h.
        eng::Prefs::SetInt(FreeDriveGoals::kBestJumpKey, 423);
        eng::Prefs::SetInt(FreeDriveGoals::kBestAirtimeKey, 206);
        eng::Prefs::SetInt(FreeDriveGoals::kBestSpeedKey, 181);
    });
    auto* goals = fd.Scene().FindObjectOfType<FreeDriveGoals>();
    ASSERT_NE(goals, nullptr);
    fd.Run(1);
    const DriveBests& b = goals->Records().Best();
    EXPECT_FLOAT_EQ(b.distance, 5000);
    EXPECT_NEAR(b.jump, 42.3f, 1e-4f);
    EXPECT_NEAR(b.airtime, 2.06f, 1e-4f);
    EXPECT_FLOAT_EQ(b.topSpeed, 181);
    // The label rounds airtime to one decimal, so 2.06 shows as 2.1.
    EXPECT_EQ(goals->bestsText->GetText(), "BEST  5,000 m   JUMP 42.3 m   AIR 2.1 s   TOP 181 km/h");
    EXPECT_FALSE(goals->Flashing()) << "standing at the spawn point beats nothing";
    // A second of standing still must leave the stored best as it was.
    EXPECT_EQ(eng::Prefs::GetInt(FreeDriveGoals::kBestJumpKey), 423);
}
