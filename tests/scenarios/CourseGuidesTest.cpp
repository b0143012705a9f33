// Course pieces that must not trap a car: a rail met at an angle turns the car along it, a ramp's
// kerbs keep a car that comes onto it off-centre on the deck, and every checkpoint gate's pillars
// stand outside the road between its rails.
#include "tests/scenarios/StuntLevelFixture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/systems/input/Input.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Physics.h"
#include "game/vehicle/PlayerCar.h"
#include "tests/scenarios/RaceFixture.h"
#include "vehiclekit/CarController.h"

using namespace game;

using eng::Vec3;

namespace {

// A course piece's frame on the ground: along its heading, to its right, and where it stands.
struct PieceFrame {
    Vec3 origin, forward, right;
    explicit PieceFrame(eng::GameObject& piece) : origin(piece.transform().Position()) {
        forward = piece.transform().Forward();
        forward.y = 0;
        forward = glm::normalize(forward);
        right = glm::cross(eng::math::kUp, forward);
    }
    float Along(const Vec3& p) const { return glm::dot(p - origin, forward); }
    float Across(const Vec3& p) const { return glm::dot(p - origin, right); }
};

// Sets the car going at `speed` m/s, `yaw` degrees off the piece's heading (positive: to the right).
void Launch(StuntLevel& lv, const PieceFrame& f, float along, float across, float lift, float yaw, float speed) {
    const float heading = std::atan2(f.forward.x, f.forward.z) * eng::math::kRad2Deg + yaw;
    lv.Teleport(f.origin + f.forward * along + f.right * across + Vec3(0, lift, 0), {0, heading, 0});
    game::PlayerCar::Body()->SetVelocity(lv.Car().transform().Forward() * speed);
}

// How far (degrees) the car's heading is from the piece's.
float HeadingOff(StuntLevel& lv, const PieceFrame& f) {
    return std::abs(eng::math::SignedAngle(f.forward, lv.Car().transform().Forward(), eng::math::kUp));
}

}  // namespace

TEST(CourseGuides, ARailMetAtAnAngleTurnsTheCarAlongIt) {
    // Level 0's long straight; the car 2 m off the centre line, gas held, heading into the rail.
    struct Case {
        float yaw;  // degrees toward the rail (the sign picks the side)
        float kmh;
    };
    const Case cases[] = {{20, 50}, {30, 50}, {40, 50}, {-30, 50}, {30, 100}, {-25, 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE("into the rail at " + std::to_string(int(c.yaw)) + " degrees, " + std::to_string(int(c.kmh)) +
                     " km/h");
        StuntLevel lv(0);
        eng::GameObject* road = lv.LevelObject("Road(Clone)", 1);
        ASSERT_NE(road, nullptr);
        const PieceFrame f(*road);
        Launch(lv, f, -30, c.yaw > 0 ? 2.0f : -2.0f, 0.6f, c.yaw, c.kmh / 3.6f);
        eng::Input::SetDrive(eng::DriveControl::Gas, true);
        const float startAlong = f.Along(lv.CarPosition());
        float worstAcross = 0, swungPast = 0;
        for (int frame = 0; frame < 150; ++frame) {
            lv.Run(1 / 60.0);
            worstAcross = std::max(worstAcross, std::abs(f.Across(lv.CarPosition())));
            // Heading away from the rail it glanced off, across the road: the turn overshot.
            const float off = eng::math::SignedAngle(f.forward, lv.Car().transform().Forward(), eng::math::kUp);
            if (off * c.yaw < 0) swungPast = std::max(swungPast, std::abs(off));
        }
        EXPECT_LT(swungPast, 8) << "the glance does not swing the car on across the road";
        eng::Input::ReleaseAll();
        vk::CarController* car = game::PlayerCar::Vehicle();
        EXPECT_LT(HeadingOff(lv, f), 12) << "turned along the rail";
        EXPECT_GT(glm::dot(car->Velocity(), f.forward), 6) << "and driving on along the road, not pinned";
        EXPECT_GT(f.Along(lv.CarPosition()) - startAlong, 12);
        EXPECT_LT(worstAcross, 6.0f) << "kept on the road by the rail";
        EXPECT_EQ(lv.gm->_chances, 4);
    }
}

TEST(CourseGuides, ACarComingFastOffABendGlancesAlongTheNextRailInsteadOfSpinningAcrossTheRoad) {
    // Level 2: the left bend onto the long straight at about 25 m; leaving it at 104 km/h still
    // turned 31 degrees right, the car meets the straight's right rail.
    StuntLevel lv(2);
    eng::GameObject* road = nullptr;
    for (eng::Transform* t : lv.gm->currentLevelObject->transform().Children())
        if (t->gameObject().Name() == "Road(Clone)" &&
            glm::length(t->Position() - Vec3(45.352f, 38, 244.257f) * 1.2f) < 1)
            road = &t->gameObject();
    ASSERT_NE(road, nullptr);
    const PieceFrame f(*road);
    lv.Run(0.5);
    Launch(lv, f, -68.2f, -2.5f, 0.0f, 31, 104 / 3.6f);
    eng::Input::SetDrive(eng::DriveControl::Gas, true);
    float swungPast = 0;
    for (int frame = 0; frame < 120; ++frame) {
        lv.Run(1 / 60.0);
        const float off = eng::math::SignedAngle(f.forward, lv.Car().transform().Forward(), eng::math::kUp);
        swungPast = std::max(swungPast, -off);  // turned left, past the straight's line
    }
    eng::Input::ReleaseAll();
    EXPECT_LT(swungPast, 3) << "the glance off the rail does not swing the car on toward the other rail";
    EXPECT_LT(HeadingOff(lv, f), 3) << "it runs straight along the road";
    EXPECT_GT(game::PlayerCar::Vehicle()->Speed(), 50) << "at speed, having glanced rather than crashed";
}

TEST(CourseGuides, ARampsKerbsKeepACarComingOnOffCentreOnTheDeck) {
    // Level 0's first kicker, entered from its foot near an edge, slanting out over that edge.
    struct Case {
        float across, yaw;
    };
    const Case cases[] = {{3.0f, 20}, {-3.0f, -25}, {3.0f, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.across) + " m at " + std::to_string(int(c.yaw)) + " degrees");
        StuntLevel lv(0);
        eng::GameObject* ramp = lv.LevelObject("Ramp(Clone)");
        ASSERT_NE(ramp, nullptr);
        const PieceFrame f(*ramp);
        const float foot = -10 * 1.2f;  // the flat end, level units grown by the level's 1.2
        Launch(lv, f, foot - 2, c.across * 1.2f, 0.6f, c.yaw, 40 / 3.6f);
        eng::Input::SetDrive(eng::DriveControl::Gas, true);
        float worstAcross = 0, furthest = foot - 2;
        for (int frame = 0; frame < 120 && f.Along(lv.CarPosition()) < -foot; ++frame) {
            lv.Run(1 / 60.0);
            worstAcross = std::max(worstAcross, std::abs(f.Across(lv.CarPosition())));
            furthest = std::max(furthest, f.Along(lv.CarPosition()));
        }
        eng::Input::ReleaseAll();
        EXPECT_LT(worstAcross, 5 * 1.2f) << "the car's middle never passed the deck's edge";
        EXPECT_GT(furthest, 0.0f) << "it went on up the ramp";
    }
}

TEST(CourseGuides, ACarLandingWideOnALandingRampIsCaughtByItsKerb) {
    StuntLevel lv(0);
    eng::GameObject* ramp = lv.LevelObject("LandingRamp(Clone)");
    ASSERT_NE(ramp, nullptr);
    const PieceFrame f(*ramp);
    // Dropped onto the deck's flatter half, sliding outward toward its edge.
    Launch(lv, f, 2, 2.5f * 1.2f, 1.2f, 0, 15);
    game::PlayerCar::Body()->SetVelocity(f.forward * 15.0f + f.right * 5.0f);
    float worstAcross = 0;
    for (int frame = 0; frame < 90; ++frame) {
        lv.Run(1 / 60.0);
        worstAcross = std::max(worstAcross, std::abs(f.Across(lv.CarPosition())));
    }
    EXPECT_LT(worstAcross, 5 * 1.2f) << "the kerb stopped it sliding off the side";
    EXPECT_GT(lv.CarPosition().y, ramp->transform().Position().y - 1) << "still on the course";
}

namespace {

// For every gate in the scene: at bumper height over the road, a ray from the gate's middle
// toward each pillar meets the road's rail (or leaves the road) before the pillar, and a ray
// straight down just inside each pillar finds no road surface to drive on.
void ExpectGatePillarsOutsideTheRoad(eng::GameObject& levelRoot, const std::string& where) {
    int gates = 0;
    for (eng::Transform* t : levelRoot.transform().Children()) {
        if (t->gameObject().Name() != "CheckPoint(Clone)") continue;
        ++gates;
        eng::GameObject& gate = t->gameObject();
        const Vec3 up = gate.transform().Up();
        for (const char* pillarName : {"PillarL", "PillarR"}) {
            SCOPED_TRACE(where + " gate " + std::to_string(gates) + " " + pillarName);
            eng::Transform* pillar = gate.transform().Find(pillarName);
            ASSERT_NE(pillar, nullptr);
            Vec3 out = pillar->Position() - gate.transform().Position();
            out -= up * glm::dot(out, up);
            const float toPillar = glm::length(out);
            out /= toPillar;
            const float halfPillar = 0.4f * glm::length(gate.transform().TransformVector({1, 0, 0}));
            // The gate's origin stands 5 (level units) above its road.
            const Vec3 road = gate.transform().TransformPoint({0, -5, 0});
            eng::RaycastHit hit;
            if (eng::Physics::Raycast(road + up * 0.5f, out, hit, toPillar)) {
                EXPECT_NE(hit.collider->gameObject().Name(), pillarName) << "the pillar stands in the road";
            }
            const Vec3 inside = road + out * (toPillar - halfPillar - 0.05f);
            // (A rail's top stands higher than the ray starts, so only a road's own surface is hit.)
            if (eng::Physics::Raycast(inside + up * 0.3f, -up, hit, 0.6f)) {
                EXPECT_LT(hit.normal.y, 0.9f) << "road surface (" << hit.collider->gameObject().Name()
                                              << ") runs under the pillar's inner face";
            }
        }
    }
    EXPECT_GT(gates, 0) << where;
}

}  // namespace

TEST(CourseGuides, EveryCheckpointGateStandsOutsideTheRoad) {
    for (int level = 0; level < 40; ++level) {
        StuntLevel lv(level);
        ASSERT_NE(lv.gm->currentLevelObject.Get(), nullptr);
        ExpectGatePillarsOutsideTheRoad(*lv.gm->currentLevelObject, "level " + std::to_string(level));
    }
    for (int level = 40; level < 50; ++level) {  // the races' wider gates on their wider roads
        Race race(level);
        ASSERT_NE(race.gm->currentLevelObject.Get(), nullptr);
        ExpectGatePillarsOutsideTheRoad(*race.gm->currentLevelObject, "race " + std::to_string(level));
    }
}
