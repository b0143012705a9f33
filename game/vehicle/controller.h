#pragma once
// controller: a self-contained arcade car controller on a car body with a rigid body and four
// (or six) wheel colliders. Every frame it turns `vertical` (throttle) and `horizontal`
// (steering) into motor torque, brake torque and steer angles, follows the engine speed with a
// torque curve, a gear ratio and a rev limiter, presses the car down with speed, widens the
// steering radius with speed (every 0.7 s) and raises tyre grip with speed. It keeps the wheel
// meshes on their colliders. In a scene named "awakeScene" it only draws its debug label.
#include <vector>

#include "engine/base/Curve.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/physics/WheelCollider.h"
#include "engine/scene/Component.h"
#include "game/vehicle/driveType.h"

namespace game {

class controller : public eng::Component {
public:
    driveType drive = driveType::frontWheelDrive;
    float handBrakeFrictionMultiplier = 2;
    float grip = 1;
    float maxRPM = 5500;
    std::vector<float> gears{3.5f, 2.9f, 2.0f, 1.5f, 1.1f, 0.9f};
    std::vector<float> gearChangeSpeed{0, 40, 70, 100, 130, 160};
    eng::Curve enginePower = eng::Curve::Smooth({{1000, 150}, {3500, 250}, {5500, 220}, {6500, 150}});
    int gearNum = 1;
    float KPH = 0;
    float engineRPM = 0;
    eng::Ref<eng::GameObject> wheelMeshes;
    eng::Ref<eng::GameObject> wheelColliders;
    std::vector<eng::Ref<eng::WheelCollider>> wheels;
    std::vector<eng::Ref<eng::GameObject>> wheelMesh;
    eng::Ref<eng::GameObject> centerOfMass;
    eng::Ref<eng::Rigidbody> rigidbody;
    float smoothTime = 0.1f;
    eng::WheelFrictionCurve forwardFriction;
    eng::WheelFrictionCurve sidewaysFriction;
    float engineLerpValue = 0;
    float radius = 6;
    float brakPower = 0;
    float DownForceValue = 10;
    float wheelsRPM = 0;
    float horizontal = 0;
    float vertical = 0;
    float totalPower = 0;
    bool engineLerp = false;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDebugGui() override;

    void setEngineLerp(float num);
    bool checkGears() const;
    bool isGrounded() const;
    void brakeVehicle();

    void getObjects();
    void addDownForce();
    void animateWheels();
    void steerVehicle();
    void calculateEnginePower();
    void lerpEngine();
    void wheelRPM();
    void moveVehicle();
    void adjustTraction();
    eng::Sequence timedLoop();

    static void Describe(eng::ClassInfo<controller>& c);

private:
    static bool InAwakeScene();
    int WheelCount() const { return drive == driveType::sixWheelDrive ? 6 : 4; }
    eng::WheelCollider* Wheel(int i) const;
};

}  // namespace game
