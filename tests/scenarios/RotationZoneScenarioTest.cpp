// The rotation zone meets the car's spin: the real player car flying through a RotationZone spins
// about the axis the zone names, the chase camera pulls back inside and is restored exactly after.
#include "tests/scenarios/TestTrackFixture.h"

#include "engine/scene/SceneManager.h"
#include "game/props/rotate_car.h"
#include "game/scenes/GamePlayBuild.h"

using namespace game;

using qh_test::TestTrackFixture;
using eng::Vec3;
namespace math = eng::math;

namespace {
struct RotationZoneScenario : TestTrackFixture {};
}  // namespace

TEST_F(RotationZoneScenario, ACarFlyingThroughTheZoneSpinsAboutTheNamedAxis) {
    struct Case { bool right; Vec3 axisOfCar; };
    // Forward (the template's own): a barrel roll; Right: a flip.
    for (Case c : {Case{false, math::kForward}, Case{true, math::kRight}}) {
        SCOPED_TRACE(c.right ? "right" : "forward");
        eng::GameObject* zone = eng::Instantiate(*game::CourseTemplate("RotationZone"), Vec3(0, 15, 60), eng::Quat(1, 0, 0, 0));
        if (c.right) {
            auto* z = zone->GetComponent<rotate_car>();
            z->Forward = false;
            z->Right = true;
        }
        vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera();
        ASSERT_NE(cam, nullptr);
        const float distance = cam->distance, height = cam->height;
        Place({0, 25, 60}, 0, 0);
        const Vec3 axisBefore = car->transform().TransformDirection(c.axisOfCar);
        Frames(3);
        EXPECT_TRUE(car->isRotate);
        EXPECT_FLOAT_EQ(cam->distance, distance + 3);
        EXPECT_FLOAT_EQ(cam->height, height + 1);
        Frames(45);
        // Turned well over about the zone's axis, which itself stayed put.
        const Vec3 axisNow = car->transform().TransformDirection(c.axisOfCar);
        EXPECT_LT(math::Angle(axisBefore, axisNow), 8.0f);
        const Vec3 other = c.right ? math::kUp : math::kRight;
        EXPECT_GT(math::Angle(other, car->transform().TransformDirection(other)), 30.0f);
        // Out of the bottom of the zone: the spin mode is off and the camera is back.
        Frames(60);
        EXPECT_LT(car->transform().Position().y, 15);
        EXPECT_FALSE(car->isRotate);
        EXPECT_FLOAT_EQ(cam->distance, distance);
        EXPECT_FLOAT_EQ(cam->height, height);
        eng::DestroyImmediate(zone);
        car->isRotate = false;
        car->m_InitSpeed = 0;
    }
}
