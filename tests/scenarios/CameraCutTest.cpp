// The chase camera cuts with the car: in the first frame after a respawn or a reset it stands at
// its chase pose behind the car, instead of sweeping there from where the car was lost.
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/systems/input/Input.h"
#include "engine/systems/ui/Button.h"
#include "game/stunt/StuckWatch.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

using namespace game;

namespace {
// Where the rig stands for the car as it is now.
eng::Vec3 ChasePose(vk::ChaseCamera& cam, const eng::Transform& car) {
    const eng::Vec3 f = car.Forward();
    const float heading = std::atan2(f.x, f.z) * eng::math::kRad2Deg;
    return vk::ChaseCamera::FollowPose(car.Position(), heading, cam.distance, cam.height, cam.sideAngle, cam.pitch,
                                       cam.lookHeight).position;
}
}  // namespace

TEST(CameraCut, TheFirstFrameAfterATeleportShowsTheChasePose) {
    enum class How { WaterLoss, ResetButton, CheckpointRespawn };
    struct Case {
        const char* what;
        How how;
    };
    const Case cases[] = {{"respawn after falling in the water", How::WaterLoss},
                          {"the reset button", How::ResetButton},
                          {"respawn at a checkpoint", How::CheckpointRespawn}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StuntLevel lv(0);
        vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera();
        ASSERT_NE(cam, nullptr);
        if (c.how == How::CheckpointRespawn) {
            eng::GameObject* cp = lv.LevelObject("CheckPoint(Clone)");
            ASSERT_NE(cp, nullptr);
            lv.Teleport(cp->transform().Position() - eng::Vec3(0, 4, 0), cp->transform().EulerAngles());
            ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->isCheckPointCrossed; }, 0.5));
        }
        // Drive off, so the camera has somewhere else to come from.
        eng::Input::SetDrive(eng::DriveControl::Gas, true);
        lv.Run(2.5);
        eng::Input::ReleaseAll();
        if (c.how == How::ResetButton) {
            StuckWatch* watch = lv.gm->gameObject().GetComponent<StuckWatch>();
            ASSERT_TRUE(watch && watch->ResetButton);
            watch->ResetButton->SetActive(true);
            ASSERT_TRUE(watch->ResetButton->GetComponent<eng::Button>()->Click());
        } else {
            lv.DropInWater();
        }
        // Frame by frame until the car jumps back; that frame's camera is already behind it.
        eng::Vec3 last = lv.CarPosition();
        bool jumped = false;
        for (int i = 0; i < 60 * 3 && !jumped; ++i) {
            lv.engine.Frame(1 / 60.f);
            const eng::Vec3 now = lv.CarPosition();
            jumped = glm::length(now - last) > 5 &&
                     game::PlayerCar::Body()->Constraints() == eng::RigidbodyConstraints::None;
            last = now;
        }
        ASSERT_TRUE(jumped) << "the car was put back";
        const eng::Vec3 want = ChasePose(*cam, lv.Car().transform());
        EXPECT_LT(glm::length(cam->transform().Position() - want), 0.5f) << "at the chase pose at once";
        EXPECT_GT(cam->transform().Position().y, lv.CarPosition().y + 1) << "above the car, not under the road";
    }
}
