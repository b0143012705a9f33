/*
 * Runs one car through a chain of steps each frame: press it down, pose the wheel meshes, steer,
 * then work out engine power, which ends by setting the wheel torques and measuring KPH.
 * getObjects has to fill the wheel lists first, because the steps reach the wheels through
 * Wheel(). vertical, horizontal and gearNum are inputs, read here but not written. Since KPH is
 * measured late in the chain, braking uses the previous frame's value while adjustTraction sees
 * the new one. timedLoop runs beside the chain and feeds speed back into steering.
 */
#include "game/vehicle/controller.h"

#include <cmath>
#include <string>

#include "engine/base/DebugGui.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "vehiclekit/SpeedUnits.h"

namespace game {

namespace {
// Wheel base and half track share the unit of `radius`; they are fixed here, not measured from the
// car's colliders.
constexpr float kWheelBase = 2.55f;
constexpr float kHalfTrack = 0.75f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

// enginePower, wheels and wheelMesh are not registered; getObjects rebuilds the last two from the
// car's children.
void controller::Describe(eng::ClassInfo<controller>& c) {
    c.Field("drive", &controller::drive);
    c.Field("handBrakeFrictionMultiplier", &controller::handBrakeFrictionMultiplier);
    c.Field("grip", &controller::grip);
    c.Field("maxRPM", &controller::maxRPM);
    c.Field("gears", &controller::gears);
    c.Field("gearChangeSpeed", &controller::gearChangeSpeed);
    c.Field("gearNum", &controller::gearNum);
    c.Field("KPH", &controller::KPH);
    c.Field("engineRPM", &controller::engineRPM);
    c.Field("wheelMeshes", &controller::wheelMeshes);
    c.Field("wheelColliders", &controller::wheelColliders);
    c.Field("centerOfMass", &controller::centerOfMass);
    c.Field("rigidbody", &controller::rigidbody);
    c.Field("smoothTime", &controller::smoothTime);
    c.Field("engineLerpValue", &controller::engineLerpValue);
    c.Field("radius", &controller::radius);
    c.Field("brakPower", &controller::brakPower);
    c.Field("DownForceValue", &controller::DownForceValue);
    c.Field("wheelsRPM", &controller::wheelsRPM);
    c.Field("horizontal", &controller::horizontal);
    c.Field("vertical", &controller::vertical);
    c.Field("totalPower", &controller::totalPower);
    c.Field("engineLerp", &controller::engineLerp);
    c.Method("setEngineLerp", &controller::setEngineLerp);
    c.Method("brakeVehicle", &controller::brakeVehicle);
}

bool controller::InAwakeScene() { return eng::SceneManager::ActiveSceneName() == "awakeScene"; }

// Gives null for an index outside the list as well as for an empty slot, so callers test the
// pointer. This also covers a drive switched to six wheels after getObjects made only four slots.
eng::WheelCollider* controller::Wheel(int i) const {
    return i >= 0 && i < int(wheels.size()) ? wheels[i].Get() : nullptr;
}

void controller::OnCreate() {
    if (InAwakeScene()) return;
    getObjects();
    StartSequence(timedLoop());
}

void controller::OnUpdate() {
    if (InAwakeScene()) return;
    addDownForce();
    animateWheels();
    steerVehicle();
    calculateEnginePower();
    if (!gameObject().CompareTag("AI")) adjustTraction();
}

void controller::OnDebugGui() { eng::DebugGui::Label(std::string("engineLerp: ") + (engineLerp ? "True" : "False")); }

// Waits before the first update, so the initial radius holds for 0.7 s. KPH is never negative, so
// the result is at least 6; at 100 km/h it is 100 / 20 + 6 = 11, which gives gentler steer angles.
eng::Sequence controller::timedLoop() {
    for (;;) {
        co_await eng::Wait(0.7f);
        radius = KPH / 20 + 6;
    }
}

// Finds the parts by child name: the colliders and meshes are called "0", "1" and so on under
// their two parents. The numbers matter, as 0 and 1 steer and the drive layouts pick wheels by
// index. A missing collider is logged and its slot stays null; a missing mesh is skipped silently.
void controller::getObjects() {
    rigidbody = GetComponent<eng::Rigidbody>();
    eng::Transform& t = transform();
    eng::Transform* colliders = t.Find("wheelColliders");
    eng::Transform* meshes = t.Find("wheelMeshes");
    wheelColliders = colliders ? &colliders->gameObject() : nullptr;
    wheelMeshes = meshes ? &meshes->gameObject() : nullptr;
    int count = WheelCount();
    wheels.assign(count, nullptr);
    wheelMesh.assign(count, nullptr);
    for (int i = 0; i < count; ++i) {
        std::string name = std::to_string(i);
        if (colliders)
            if (eng::Transform* w = colliders->Find(name)) wheels[i] = w->gameObject().GetComponent<eng::WheelCollider>();
        if (meshes)
            if (eng::Transform* m = meshes->Find(name)) wheelMesh[i] = &m->gameObject();
        if (!wheels[i]) eng::Log::Error("controller on ", gameObject().Name(), ": no wheel collider \"", name, "\" under \"wheelColliders\"");
    }
    eng::Transform* mass = t.Find("mass");
    centerOfMass = mass ? &mass->gameObject() : nullptr;
    if (mass && rigidbody) rigidbody->SetCenterOfMass(mass->LocalPosition());
}

void controller::addDownForce() {
    if (!rigidbody) return;
    float speed = glm::length(rigidbody->Velocity());
    rigidbody->AddForce(-transform().Up() * DownForceValue * speed, eng::ForceMode::Force);
}

void controller::animateWheels() {
    for (int i = 0; i < WheelCount(); ++i) {
        eng::WheelCollider* w = Wheel(i);
        eng::GameObject* mesh = i < int(wheelMesh.size()) ? wheelMesh[i].Get() : nullptr;
        if (!w || !mesh) continue;
        eng::Vec3 pos;
        eng::Quat rot;
        w->GetWorldPose(pos, rot);
        mesh->transform().SetPositionAndRotation(pos, rot);
    }
}

// Gives the two front wheels different angles so that both roll round one turning centre. At
// radius 6 and full lock the outer wheel gets atan(2.55 / 6.75), about 20.7 degrees, and the inner
// one atan(2.55 / 5.25), about 25.9. The radius must stay above the half track, or the inner angle
// breaks down.
void controller::steerVehicle() {
    float outer = std::atan(kWheelBase / (radius + kHalfTrack)) * kRadToDeg * horizontal;
    float inner = std::atan(kWheelBase / (radius - kHalfTrack)) * kRadToDeg * horizontal;
    float left = 0, right = 0;
    if (horizontal > 0) {
        left = outer;
        right = inner;
    } else if (horizontal < 0) {
        left = inner;
        right = outer;
    }
    if (auto* w = Wheel(0)) w->steerAngle = left;
    if (auto* w = Wheel(1)) w->steerAngle = right;
}

// The order matters: a running rev cut moves engineRPM first, power is then read from the curve at
// that speed, and only afterwards does the engine follow the wheels. The new engine speed
// therefore affects power on the next frame.
void controller::calculateEnginePower() {
    lerpEngine();
    wheelRPM();
    if (rigidbody) rigidbody->SetDrag(vertical != 0 ? 0.005f : 0.1f);
    // The power and idle rules carry the km/h factor over from the speedometer's scale.
    totalPower = enginePower.Evaluate(engineRPM) * vk::kKmhPerMetrePerSecond * vertical;
    // Rev limiter: with maxRPM 5500 the target becomes 4700, and following the wheels is suspended
    // until lerpEngine has brought the engine down to 4800 or less.
    if (engineRPM >= maxRPM) {
        engineLerp = true;
        engineLerpValue = maxRPM - 800;
    } else if (!engineLerp) {
        float rate = 0;
        // A gear outside the list counts as ratio 1.
        float ratio = gearNum >= 0 && gearNum < int(gears.size()) ? gears[gearNum] : 1.0f;
        // At 200 wheel rpm in gear 1 (ratio 2.9) the target is 1000 + 200 * 3.6 * 2.9 = 3088; a
        // standing car settles at 1000.
        const float idle = 1000 + std::fabs(wheelsRPM) * vk::kKmhPerMetrePerSecond * ratio;
        engineRPM = eng::math::SmoothDamp(engineRPM, idle, rate, smoothTime, eng::Time::DeltaTime());
    }
    if (engineRPM >= maxRPM + 1000) engineRPM = maxRPM + 1000;
    moveVehicle();
}

// Ends the cut within 100 of the target, since a lerp only closes in on it and might never arrive.
void controller::lerpEngine() {
    if (!engineLerp) return;
    engineRPM = eng::math::Lerp(engineRPM, engineLerpValue, eng::Time::DeltaTime() * 8);
    engineLerp = engineRPM > engineLerpValue + 100;
}

// Averages the first four wheels even on a six-wheel car; a missing wheel counts as zero and
// lowers the average.
void controller::wheelRPM() {
    float sum = 0;
    for (int i = 0; i < 4; ++i)
        if (auto* w = Wheel(i)) sum += w->Rpm();
    wheelsRPM = sum / 4;
}

// Negative throttle brakes hard from 10 km/h up, then releases the brakes so that the negative
// motor torque can drive the car backward. Zero throttle brings a light drag of 150.
void controller::brakeVehicle() {
    if (vertical < 0) brakPower = KPH >= 10 ? 500 : 0;
    else if (vertical == 0) brakPower = 150;
    else brakPower = 0;
}

void controller::moveVehicle() {
    brakeVehicle();
    auto motor = [this](int i, float torque) {
        if (auto* w = Wheel(i)) w->motorTorque = torque;
    };
    // The total is split evenly over the driven wheels, so a layout changes where the torque goes
    // but not its sum.
    switch (drive) {
        case driveType::rearWheelDrive:
            motor(2, totalPower / 2);
            motor(3, totalPower / 2);
            break;
        case driveType::allWheelDrive:
            for (int i = 0; i < 4; ++i) motor(i, totalPower / 4);
            break;
        case driveType::sixWheelDrive:
            for (int i = 0; i < 6; ++i) motor(i, totalPower / 6);
            break;
        default:
            motor(0, totalPower / 2);
            motor(1, totalPower / 2);
            break;
    }
    for (int i = 0; i < WheelCount(); ++i)
        if (auto* w = Wheel(i)) w->brakeTorque = brakPower;
    if (rigidbody) KPH = vk::ToKmh(glm::length(rigidbody->Velocity()));
}

// Copies wheel 0's friction curves to all wheels, so settings made on the others are overwritten
// each frame. Cars tagged "AI" skip this and keep their own curves.
void controller::adjustTraction() {
    eng::WheelCollider* first = Wheel(0);
    if (!first) return;
    sidewaysFriction = first->sidewaysFriction;
    forwardFriction = first->forwardFriction;
    // With the default fields, 150 km/h gives 1 + 150 * 2 / 300 = 2. Peak and asymptote get the
    // same value, so grip does not fall off once a tyre slides.
    float g = grip + KPH * handBrakeFrictionMultiplier / 300;
    forwardFriction.extremumValue = forwardFriction.asymptoteValue = g;
    sidewaysFriction.extremumValue = sidewaysFriction.asymptoteValue = g;
    for (int i = 0; i < WheelCount(); ++i)
        if (auto* w = Wheel(i)) {
            w->sidewaysFriction = sidewaysFriction;
            w->forwardFriction = forwardFriction;
        }
}

// True once KPH reaches the current gear's threshold, 40 for gear 1 by default; a gear without a
// threshold gives false.
bool controller::checkGears() const {
    return gearNum >= 0 && gearNum < int(gearChangeSpeed.size()) && KPH >= gearChangeSpeed[gearNum];
}

// Needs all of the first four wheels on the ground; a missing one counts as airborne.
bool controller::isGrounded() const {
    for (int i = 0; i < 4; ++i) {
        eng::WheelCollider* w = Wheel(i);
        if (!w || !w->IsGrounded()) return false;
    }
    return true;
}

// Starts the same pull on engineRPM as the rev limiter, with a target chosen by the caller.
void controller::setEngineLerp(float num) {
    engineLerpValue = num;
    engineLerp = true;
}

}  // namespace game
