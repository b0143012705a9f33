// The map's showpieces found in the real map file, and each announced once per pass by a car
// passing through it.
#include "game/freedrive/MapLandmarks.h"

#include <gtest/gtest.h>

#include "game/freedrive/FreeDriveMap.h"

using namespace game;
using eng::Vec3;

namespace {
// Reads the shipped map from its default path. A failed load is reported but doesn't stop the
// test, so callers carry on with whatever the map then holds.
FreeDriveMap RealMap() {
    FreeDriveMap map;
    std::string error;
    EXPECT_TRUE(FreeDriveMap::Load(FreeDriveMap::DefaultPath(), map, error)) << error;
    return map;
}
// Finds the nth placement of a template in map order, counting from zero. The name is tested
// before nth is lowered, so other templates don't use up the count. A missing piece fails the test
// and yields the origin.
Vec3 PlaceOf(const FreeDriveMap& map, const std::string& name, int nth = 0) {
    for (const LevelPlacement& p : map.objects)
        if (p.templateName == name && nth-- == 0) return p.position;
    ADD_FAILURE() << "no " << name << " on the map";
    return Vec3(0);
}
}  // namespace

TEST(MapLandmarks, TheRealMapHasItsThreeShowpieces) {
    const auto marks = MapLandmarks::FromMap(RealMap());
    std::vector<std::string> texts;
    for (const Landmark& m : marks) texts.push_back(m.text);
    EXPECT_EQ(texts, (std::vector<std::string>{MapLandmarks::kHalfPipe, MapLandmarks::kLoop, MapLandmarks::kBigJump}));
}

// Each path starts outside the piece, runs through it (several steps inside) and leaves it.
TEST(MapLandmarks, EachPieceIsAnnouncedOncePerPass) {
    const FreeDriveMap map = RealMap();
    const Vec3 pipe = PlaceOf(map, "HalfPipe");
    const Vec3 loop = PlaceOf(map, "Loop");
    // The big jump: the tall ramp whose landing lies 80 m ahead (the second ramp on the map).
    const Vec3 ramp = PlaceOf(map, "Ramp", 2);
    const struct {
        std::string text;
        std::vector<Vec3> path;
    } cases[] = {
        {"HALF-PIPE!", {pipe + Vec3(0, 1, -30), pipe + Vec3(0, 1, -15), pipe + Vec3(-8, 4, 0), pipe + Vec3(8, 4, 10), pipe + Vec3(0, 1, 30)}},
        {"LOOP!", {loop + Vec3(0, 1, -10), loop + Vec3(0, 1, 2), loop + Vec3(3, 24, 12), loop + Vec3(10, 1, 20), loop + Vec3(10, 1, 40)}},
        {"BIG JUMP!", {ramp + Vec3(0, 1, -20), ramp + Vec3(0, 6, 10), ramp + Vec3(0, 15, 40), ramp + Vec3(0, 4, 75), ramp + Vec3(0, 1, 100)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // One instance serves both passes, so the second pass also checks that leaving a piece
        // makes it ready to be announced again.
        MapLandmarks marks(MapLandmarks::FromMap(map));
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<std::string> said;
            for (const Vec3& p : c.path) said.push_back(marks.Step(p));
            EXPECT_EQ(said.front(), "") << "the path starts outside";
            EXPECT_EQ(said[1], c.text) << "pass " << pass;
            // Index 1 is the first point inside; the later points, including the one outside
            // again, must stay silent.
            for (size_t i = 2; i < said.size(); ++i) EXPECT_EQ(said[i], "") << "step " << i << " of pass " << pass;
        }
    }
}

TEST(MapLandmarks, TheSmallJumpAndTheIslandsSayNothing) {
    const FreeDriveMap map = RealMap();
    MapLandmarks marks(MapLandmarks::FromMap(map));
    const Vec3 small = PlaceOf(map, "Ramp", 0);  // 40 m to its landing
    for (const Vec3& p : {map.spawnPosition, small + Vec3(0, 6, 5), small + Vec3(0, 10, 20), Vec3(0, 3, 0)})
        EXPECT_EQ(marks.Step(p), "") << p.x << " " << p.y << " " << p.z;
}

// A yaw of 180 degrees makes the ramp at z 100 face towards lower z. The landing at z 40 is then
// 60 m ahead and the one at z 200 lies 100 m behind. So z 150 is between the ramp and the wrong
// landing, while z 70 is between the ramp and the right one.
TEST(MapLandmarks, TheBigJumpFollowsARampTurnedAround) {
    FreeDriveMap map;
    LevelPlacement ramp{"Ramp", {100, 0, 100}, {0, 180, 0}};
    LevelPlacement behind{"LandingRamp", {100, 0, 200}};
    LevelPlacement ahead{"LandingRamp", {100, 0, 40}};
    // The wrong landing is listed first, so taking the first landing in map order would fail here.
    map.objects = {ramp, behind, ahead};
    MapLandmarks marks(MapLandmarks::FromMap(map));
    EXPECT_EQ(marks.Step({100, 5, 150}), "") << "behind the ramp";
    EXPECT_EQ(marks.Step({100, 5, 70}), MapLandmarks::kBigJump);
}
