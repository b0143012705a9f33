#pragma once
// The third-person camera rig that follows a car: it keeps `distance` behind the car, `height`
// above it, turned `sideAngle` degrees around it, tilted by `pitch`, and widens its field of view
// with speed between `minFov` and `maxFov`. It eases toward that pose every late update; with no
// target it stays where it is. The camera itself is a child of this object (so a shake can move
// it locally).
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vk {

class CarController;

class ChaseCamera : public eng::Component {
public:
    eng::Ref<CarController> target;
    float distance = 6;
    float height = 3;
    float sideAngle = 0;      // degrees around the car, 0 = straight behind
    float pitch = 0;          // degrees of extra tilt: negative looks further down
    float minFov = 60;
    float maxFov = 75;
    float fovSpeedKmh = 160;  // speed at which the field of view reaches maxFov
    float fovCeiling = 100;   // the widest (vertical) view the camera shows, whatever maxFov says
    float positionSmoothing = 10;  // 1/s: how fast the rig catches up
    float headingSmoothing = 4;    // 1/s: how fast it swings behind a turning car
    float lookHeight = 1.0f;       // metres above the car's origin that the camera looks at
    bool isPlayerCamera = true;    // false for cutscene cameras
    // The spring arm: the camera never stands inside course geometry. From the point it looks at,
    // a ray toward the wanted pose stops short of anything solid, `clearance` off its surface; the
    // camera comes in at once and eases back out.
    bool springArm = true;
    float clearance = 0.35f;       // metres kept between the camera and what it would touch
    float armReturn = 3;           // 1/s: how fast a shortened arm grows back

    // The field of view the camera shows now.
    float CurrentFov() const { return currentFov_; }
    // Follows `car` (null stops the follow); the rig snaps behind a new target.
    void SetTarget(CarController* car);
    CarController* Target() const { return target.Get(); }
    // Jumps to the follow pose at once (a teleported car: respawn, reset, revive).
    void Snap();
    // Where the spring arm lets the camera stand for a wanted pose looking at `look`.
    static eng::Vec3 ClearOfGeometry(const eng::Vec3& look, const eng::Vec3& wanted, float clearance,
                                     const eng::Component* ignore);

    // The pose a rig takes for a car at `carPosition` heading `headingDeg` (yaw, degrees).
    struct Pose {
        eng::Vec3 position;
        eng::Quat rotation;
    };
    static Pose FollowPose(const eng::Vec3& carPosition, float headingDeg, float distance,
                           float height, float sideAngle, float pitch, float lookHeight);

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    static void Describe(eng::ClassInfo<ChaseCamera>& c);

private:
    float TargetHeading() const;
    void ApplyFov();

    float heading_ = 0;
    float arm_ = 1;  // 0..1 of the wanted arm length the camera uses now
    bool snapped_ = false;
    float currentFov_ = 60;
    eng::Ref<eng::Component> camera_;
};

}  // namespace vk
