// The camera-angle zone over level 0's big jump, through the physics world: the car driven into
// its volume pulls the chase camera out, and leaving it gives the change back.
#include "tests/scenarios/StuntLevelFixture.h"

#include "game/camera/ChangeCameraAngle.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

using namespace game;

TEST(CameraZones, LevelZeroJumpOpensTheChaseCameraWhileTheCarIsInside) {
    StuntLevel lv(0);
    lv.Run(0.5);
    auto* zone = lv.gm->currentLevelObject->GetComponentInChildren<ChangeCameraAngle>(true);
    ASSERT_NE(zone, nullptr) << "level 0 places a camera-angle zone";
    vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera();
    ASSERT_NE(cam, nullptr);
    const float d0 = cam->distance, h0 = cam->height;

    // Into the middle of the zone, held still there by freezing the body.
    const eng::Vec3 inside = zone->transform().Position() + eng::Vec3(0, 3, 0);
    auto hold = [&](const eng::Vec3& p) {
        lv.Teleport(p, zone->transform().EulerAngles());
        game::PlayerCar::Body()->SetKinematic(true);
    };
    hold(inside);
    ASSERT_TRUE(lv.RunUntil([&] { return zone->isTrigger; }, 0.5));
    EXPECT_FLOAT_EQ(cam->distance, d0 + zone->Distance);
    EXPECT_FLOAT_EQ(cam->height, h0 + zone->Height);
    EXPECT_FLOAT_EQ(cam->sideAngle, zone->Rotation);

    hold(inside + eng::Vec3(0, 60, 0));
    ASSERT_TRUE(lv.RunUntil([&] { return !zone->isTrigger; }, 0.5));
    EXPECT_FLOAT_EQ(cam->distance, d0);
    EXPECT_FLOAT_EQ(cam->height, h0);
    EXPECT_FLOAT_EQ(cam->sideAngle, 0);
}
