// The car's physics side: wheel torques, steering, the driving aids and the readouts.
#include "vehiclekit/CarController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#if __has_include("engine/physics/WheelCollider.h")
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#define VK_HAS_PHYSICS 1
#else
#define VK_HAS_PHYSICS 0
#endif

namespace vk {

using eng::Vec3;
namespace math = eng::math;

#if VK_HAS_PHYSICS

namespace {
// 0 with the spring fully out (or the wheel in the air) .. 1 fully compressed.
float SpringCompression(const eng::WheelCollider& w) {
    eng::WheelHit hit;
    if (!w.GetGroundHit(hit)) return 0;
    const Vec3 mount = w.transform().TransformPoint(w.center);
    const float length = glm::dot(mount - hit.point, w.transform().Up()) - w.radius;
    return math::Clamp01(1 - length / std::max(0.01f, w.suspensionDistance));
}
}  // namespace

eng::Rigidbody* CarController::Body() const { return body_.Get(); }

Vec3 CarController::Velocity() const {
    auto* b = body_.Get();
    return b ? b->Velocity() : Vec3(0);
}

void CarController::FindParts() {
    if (!body_) body_ = GetComponent<eng::Rigidbody>();
    if (wheels.empty()) {
        static const char* names[] = {"FL", "FR", "RR", "RL"};
        for (const char* n : names) {
            auto* t = transform().FindDeep(n);
            wheels.emplace_back(t ? t->gameObject().GetComponent<eng::WheelCollider>() : nullptr);
        }
    }
}

bool CarController::WheelGrounded(int i) const {
    if (i < 0 || i >= int(wheels.size()) || !wheels[i]) return false;
    return wheels[i]->IsGrounded();
}

bool CarController::AnyWheelGrounded() const {
    for (int i = 0; i < int(wheels.size()); ++i)
        if (WheelGrounded(i)) return true;
    return false;
}

bool CarController::AllWheelsGrounded() const {
    if (wheels.empty()) return false;
    for (int i = 0; i < int(wheels.size()); ++i)
        if (!WheelGrounded(i)) return false;
    return true;
}

void CarController::UpdateReadouts() {
    const Vec3 v = Velocity();
    speedKmh_ = glm::length(v) * 3.6f;
    forwardSpeed_ = glm::dot(v, transform().Forward());
}

void CarController::OnPhysicsStep() {
    const float dt = eng::Time::DeltaTime();
    UpdateReadouts();
    if (useNitro) NitroStep(dt);
    ApplySteer(dt);
    ApplyDrive(dt);
    ApplyAids(dt);
}

void CarController::ApplySteer(float dt) {
    const float t = math::Clamp01(speedKmh_ / std::max(1.0f, maxSpeed));
    const float lock = math::Lerp(maxSteerAngle, highSpeedSteerAngle, t);
    steerAngle_ = math::MoveTowards(steerAngle_, inputs.steer * lock, steerRate * lock * dt);
    for (int i = 0; i < 2 && i < int(wheels.size()); ++i)
        if (wheels[i]) wheels[i]->steerAngle = steerAngle_;
}

void CarController::ApplyDrive(float dt) {
    float gas = inputs.gas, brake = inputs.brake;
    if (!canControl) gas = brake = 0;

    // Engine speed follows the driven wheels through the engaged gear.
    float wheelRpm = 0;
    int driven = 0;
    for (int i = 0; i < int(wheels.size()); ++i) {
        const bool front = i < 2;
        if (!wheels[i]) continue;
        if (drive == DriveWheels::All || (drive == DriveWheels::Front) == front) {
            wheelRpm += std::fabs(wheels[i]->Rpm());
            ++driven;
        }
    }
    if (driven) wheelRpm /= driven;
    if (engineRunning) gearbox.Update(gas, brake, forwardSpeed_, engineRpm_, dt);
    const float ratio = gearbox.EngagedRatio();
    float targetRpm = idleRpm;
    if (!engineRunning)
        targetRpm = 0;
    else if (ratio == 0 || gearbox.Shifting())
        targetRpm = idleRpm + gas * (maxRpm - idleRpm) * 0.6f;
    else
        targetRpm = std::max(idleRpm, wheelRpm * std::fabs(ratio) * finalDrive);
    engineRpm_ = math::Lerp(engineRpm_, std::min(targetRpm, maxRpm + 300), dt * 12);

    // Pedals by direction: in reverse the brake pedal drives and the gas pedal brakes.
    float throttle = 0, braking = 0;
    switch (gearbox.GetDirection()) {
    case Gearbox::Direction::Forward: throttle = gas; braking = brake; break;
    case Gearbox::Direction::Reverse: throttle = brake; braking = gas; break;
    case Gearbox::Direction::Neutral: braking = brake; break;
    }
    if (!engineRunning) throttle = 0;
    const float cap = gearbox.GetDirection() == Gearbox::Direction::Reverse ? std::min(maxSpeed, 35.0f) : maxSpeed;
    if (speedKmh_ >= cap || engineRpm_ >= maxRpm) throttle = 0;

    const float boost = EffectiveBoost();
    float wheelTorque = EngineTorqueAt(engineRpm_) * gearbox.Ratio() * finalDrive * throttle *
                        (1 + (boost - 1) * boostTorqueFactor);
    // Traction helper: less torque while the driven wheels spin far faster than the car moves.
    if (tractionHelper > 0 && driven && wheels[drive == DriveWheels::Front ? 0 : 2]) {
        auto* w = wheels[drive == DriveWheels::Front ? 0 : 2].Get();
        const float wheelSpeed = std::fabs(w->Rpm()) * 2 * math::kPi * w->radius / 60;
        const float slip = wheelSpeed - std::fabs(forwardSpeed_);
        if (slip > 3) wheelTorque *= 1 - tractionHelper * math::Clamp01((slip - 3) / 6);
    }
    const float perWheel = driven ? wheelTorque / driven : 0;

    // Rolling resistance of an idle engine, so a car with no pedal slows down and holds on slopes.
    const float coast = (throttle == 0 && braking == 0) ? (std::fabs(forwardSpeed_) < 0.5f ? 400.0f : 40.0f) : 0;
    for (int i = 0; i < int(wheels.size()); ++i) {
        auto* w = wheels[i].Get();
        if (!w) continue;
        const bool front = i < 2;
        const bool isDriven = drive == DriveWheels::All || (drive == DriveWheels::Front) == front;
        w->motorTorque = isDriven ? perWheel : 0;
        float b = braking * brakeTorque + coast;
        if (!front && inputs.handbrake > 0) b = std::max(b, inputs.handbrake * handbrakeTorque);
        w->brakeTorque = b;
    }
}

void CarController::ApplyAids(float dt) {
    auto* body = body_.Get();
    if (!body || body->IsKinematic()) return;
    const bool grounded = AnyWheelGrounded();
    const Vec3 v = body->Velocity();
    const Vec3 up = transform().Up();
    if (grounded) {
        body->AddForce(-up * downforce * glm::dot(v, v), eng::ForceMode::Force);
        // Anti-roll bars: push down the wheel whose spring is less compressed on each axle.
        for (int axle = 0; axle < 2; ++axle) {
            auto* l = wheels.size() > 3 ? wheels[axle == 0 ? 0 : 3].Get() : nullptr;
            auto* r = wheels.size() > 3 ? wheels[axle == 0 ? 1 : 2].Get() : nullptr;
            if (!l || !r) continue;
            const float cl = SpringCompression(*l), cr = SpringCompression(*r);
            const float f = (cl - cr) * antiRoll;
            if (l->IsGrounded()) body->AddForceAtPosition(up * f, l->transform().Position(), eng::ForceMode::Force);
            if (r->IsGrounded()) body->AddForceAtPosition(-up * f, r->transform().Position(), eng::ForceMode::Force);
        }
        // Steering helper: carry part of the body's turn into its velocity, so the car goes where
        // it points instead of sliding wide.
        if (steerHelper > 0 && AllWheelsGrounded()) {
            const float yawRate = glm::dot(body->AngularVelocity(), up) * dt;  // radians this step
            const eng::Quat turn = glm::angleAxis(yawRate * steerHelper, up);
            body->SetVelocity(turn * v);
        }
    }
}

#else  // no physics in this build yet: the car stands still

eng::Rigidbody* CarController::Body() const { return nullptr; }
Vec3 CarController::Velocity() const { return Vec3(0); }
void CarController::FindParts() {}
bool CarController::WheelGrounded(int) const { return false; }
bool CarController::AnyWheelGrounded() const { return false; }
bool CarController::AllWheelsGrounded() const { return false; }
void CarController::UpdateReadouts() {}
void CarController::OnPhysicsStep() {
    if (useNitro) NitroStep(eng::Time::DeltaTime());
}
void CarController::ApplySteer(float) {}
void CarController::ApplyDrive(float) {}
void CarController::ApplyAids(float) {}

#endif

}  // namespace vk
