// The car's physics side: wheel torques, steering, the driving aids and the readouts.
#include "vehiclekit/CarController.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"

#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Physics.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/physics/WheelCollider.h"
#include "vehiclekit/SpeedUnits.h"

namespace vk {

using eng::Vec3;
namespace math = eng::math;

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
    speedKmh_ = ToKmh(glm::length(v));
    forwardSpeed_ = glm::dot(v, transform().Forward());
}

void CarController::OnPhysicsStep() {
    const float dt = eng::Time::DeltaTime();
    // The player's inputs are read again at every step: the frame's own read comes after the
    // frame's steps, so steps would otherwise see them a frame late, and a frame is longer at a
    // low frame rate. Read here, the same inputs drive the same steps at any frame rate.
    if (canControl) {
        inFixedStep_ = true;
        TakePlayerInput();
        AfterControlStep();
        inFixedStep_ = false;
    } else {
        inputs = DriveInputs{};
    }
    UpdateReadouts();
    if (useNitro) NitroStep(dt);
    ApplySteer(dt);
    ApplyDrive(dt);
    ApplyAids(dt);
}

float CarController::SteerLock() const {
    // The geometric angle that turns the car on a circle with `steerGrip` of cornering at this
    // speed, plus the slip angle the front tyres need; never more than the lock at rest.
    const float v = std::max(1.0f, std::fabs(forwardSpeed_));
    const float base = wheelBase_ > 0.5f ? wheelBase_ : 2.6f;
    const float geometric = std::atan(base * steerGrip / (v * v)) * math::kRad2Deg;
    return std::min(maxSteerAngle, geometric + steerSlipAngle);
}

void CarController::ApplySteer(float dt) {
    if (wheelBase_ == 0 && wheels.size() > 3 && wheels[0] && wheels[3])
        wheelBase_ = std::fabs(wheels[0]->transform().LocalPosition().z - wheels[3]->transform().LocalPosition().z);
    // Keys and buttons ease in while held and let go quickly; reversing passes through the centre
    // at the letting-go rate. Analogue inputs steer as they stand.
    const float want = inputs.steer;
    if (inputs.steerIsDigital) {
        const bool easingIn = want * easedSteer_ >= 0 && std::fabs(want) > std::fabs(easedSteer_);
        easedSteer_ = math::MoveTowards(easedSteer_, want, (easingIn ? steerRampRate : steerReturnRate) * dt);
    } else {
        easedSteer_ = want;
    }
    const float lock = SteerLock();
    steerAngle_ = math::MoveTowards(steerAngle_, easedSteer_ * lock, steerRate * maxSteerAngle * dt);
    for (int i = 0; i < 2 && i < int(wheels.size()); ++i)
        if (wheels[i]) wheels[i]->steerAngle = steerAngle_;
}

void CarController::ApplyDrive(float dt) {
    float gas = inputs.gas, brake = inputs.brake;
    if (!canControl) gas = brake = 0;
    const bool grounded = AnyWheelGrounded();
    auto isDriven = [&](int i) { return drive == DriveWheels::All || (drive == DriveWheels::Front) == (i < 2); };
    int driven = 0;
    float radius = 0.35f;
    for (int i = 0; i < int(wheels.size()); ++i)
        if (wheels[i] && isDriven(i)) {
            ++driven;
            radius = wheels[i]->radius;
        }

    // Engine speed follows the car's road speed through the engaged gear (not the wheels' spin,
    // so a spinning tyre never makes the gearbox hunt); in the air or in neutral it follows the pedal.
    if (engineRunning) gearbox.Update(gas, brake, forwardSpeed_, engineRpm_, dt);
    const float ratio = gearbox.EngagedRatio();
    const float roadRpm = std::fabs(forwardSpeed_) / (2 * math::kPi * radius) * 60;
    float targetRpm;
    if (!engineRunning) targetRpm = 0;
    else if (ratio == 0 || !grounded) targetRpm = idleRpm + gas * (maxRpm - idleRpm) * 0.7f;
    else targetRpm = std::max(idleRpm, roadRpm * std::fabs(ratio) * finalDrive);
    engineRpm_ = math::Lerp(engineRpm_, std::min(targetRpm, maxRpm), dt * (gearbox.Shifting() ? 8.0f : 15.0f));

    // Pedals by direction: in reverse the brake pedal drives and the gas pedal brakes.
    float throttle = 0, braking = 0;
    switch (gearbox.GetDirection()) {
    case Gearbox::Direction::Forward: throttle = gas; braking = brake; break;
    case Gearbox::Direction::Reverse: throttle = brake; braking = gas; break;
    case Gearbox::Direction::Neutral: braking = brake; break;
    }
    if (!engineRunning) throttle = 0;
    // A car that may not be driven, or whose engine is off, stands on its brakes.
    if (!canControl || !engineRunning) braking = 1;
    const bool reverse = gearbox.GetDirection() == Gearbox::Direction::Reverse;
    const float cap = reverse ? std::min(maxSpeed, 35.0f) : maxSpeed;
    if (speedKmh_ >= cap) throttle = 0;

    const float boost = EffectiveBoost();
    const float wheelTorque = EngineTorqueAt(engineRpm_) * gearbox.Ratio() * finalDrive * throttle;
    const float perWheel = driven ? wheelTorque / driven : 0;

    // Rolling resistance of an idle engine, so a car with no pedal slows down and holds on slopes.
    const float coast = (throttle == 0 && braking == 0) ? (std::fabs(forwardSpeed_) < 0.5f ? 400.0f : 40.0f) : 0;
    for (int i = 0; i < int(wheels.size()); ++i) {
        auto* w = wheels[i].Get();
        if (!w) continue;
        float t = isDriven(i) ? perWheel : 0;
        // Traction help: no more torque than the tyre's grip carries on this wheel's load.
        eng::WheelHit hit;
        if (tractionHelper > 0 && t != 0 && w->GetGroundHit(hit)) {
            const float grip = w->forwardFriction.extremumValue * w->forwardFriction.stiffness;
            const float limit = hit.force * grip * w->radius * (1.0f + 2.0f * (1.0f - tractionHelper)) * 0.95f;
            t = math::Clamp(t, -limit, limit);
        }
        w->motorTorque = t;
        float b = braking * brakeTorque + coast;
        if (i >= 2 && inputs.handbrake > 0) b = std::max(b, inputs.handbrake * handbrakeTorque);
        w->brakeTorque = b;
    }

    // Nitro pushes the car on, beyond what the tyres carry: the boost everyone can feel.
    if (boost > 1 && throttle > 0 && speedKmh_ < cap && body_) {
        const float push = boostAcceleration * (boost - 1) / 1.5f;
        body_->AddForce(transform().Forward() * push * (reverse ? -1.0f : 1.0f), eng::ForceMode::Acceleration);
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
        GuideAlongWalls(dt);
        // Steering helper: carry part of the body's turn into its velocity, so the car goes where
        // it points instead of sliding wide.
        if (steerHelper > 0 && AllWheelsGrounded()) {
            const float yawRate = glm::dot(body->AngularVelocity(), up) * dt;  // radians this step
            const eng::Quat turn = glm::angleAxis(yawRate * steerHelper, up);
            body->SetVelocity(turn * v);
        }
    }
}


namespace {
// After a glance the car is kept from spinning past the wall's line for this long: a car that
// bounces off a rail still carries the turn the glance gave it, and without a check it swings on
// across the road into the other rail, nose first.
constexpr float kWallLineHold = 0.6f;    // seconds
constexpr float kWallLineDone = 1.5f;    // degrees from the line that count as lined up
constexpr float kWallLineGain = 6;       // 1/s: yaw rate per radian off the line, in a glance and after
// A car standing with its nose against something it cannot glance off (a wall met head-on, the
// blunt end of a rail, a post) while the gas is held is swung round along it, the way the
// steering says or else the nearer way, and eased back off it: it drives on instead of pressing
// there for good.
constexpr float kPinnedAfter = 0.6f;      // seconds standing against it with the gas held
constexpr float kPinnedSpeed = 4;         // km/h: slower than this it stands
constexpr float kPinnedTurnRate = 1.6f;   // rad/s of yaw while it swings round
constexpr float kPinnedBackOff = 1.5f;    // m/s away from the obstacle meanwhile
constexpr float kPinnedSwing = 0.7f;      // seconds a swing lasts, once begun (about 65 degrees)
}  // namespace

void CarController::HoldWallLine(const Vec3& fwd, float dt) {
    if (wallLineFor_ <= 0) return;
    wallLineFor_ -= dt;
    auto* body = body_.Get();
    // A driver who steers (away, or on into the wall), or a car in the air, is left to itself.
    if (!body || std::fabs(easedSteer_) > 0.3f || !AnyWheelGrounded()) return;
    const float angle = math::SignedAngle(fwd, wallLine_, math::kUp) * math::kDeg2Rad;  // to turn to the line
    const float toward = math::Clamp(angle * kWallLineGain, -wallGuideRate, wallGuideRate);
    Vec3 w = body->AngularVelocity();
    if (angle * wallTurn_ <= 0 || std::fabs(angle) < kWallLineDone * math::kDeg2Rad) {
        // Lined up, or swinging past the line: take out what is left of the turn, and let go.
        w.y = toward;
        wallLineFor_ = 0;
    } else if (w.y * angle > 0 && std::fabs(w.y) > std::fabs(toward)) {
        w.y = toward;  // turning toward the line faster than it can stop on it
    } else {
        return;  // never adds a turn of its own: a glance's line can be a stray feeler hit
    }
    body->SetAngularVelocity(w);
}

void CarController::SwingOffWall(const Vec3& fwd, const Vec3& n) {
    // The way to turn: as the driver steers, else toward the nearer end of the obstacle's line.
    if (std::fabs(inputs.steer) > 0.1f) swingWay_ = inputs.steer > 0 ? 1.0f : -1.0f;
    else {
        const Vec3 tangent = fwd - n * glm::dot(fwd, n);
        swingWay_ = glm::length(tangent) < 1e-3f ? 1.0f : (math::SignedAngle(fwd, tangent, math::kUp) >= 0 ? 1.0f : -1.0f);
    }
    swingAway_ = n;
    swingFor_ = kPinnedSwing;
    pinnedFor_ = 0;
}

bool CarController::Swinging(float dt) {
    if (swingFor_ <= 0) return false;
    swingFor_ -= dt;
    auto* body = body_.Get();
    Vec3 w = body->AngularVelocity();
    w.y = swingWay_ * kPinnedTurnRate;
    body->SetAngularVelocity(w);
    Vec3 v = body->Velocity();
    v.x = swingAway_.x * kPinnedBackOff;
    v.z = swingAway_.z * kPinnedBackOff;
    body->SetVelocity(v);
    return true;
}

void CarController::GuideAlongWalls(float dt) {
    auto* body = body_.Get();
    if (!body || wallGuideRate <= 0 || wheels.size() < 4 || !wheels[0] || !wheels[1]) return;
    if (Swinging(dt)) return;
    Vec3 fwd = transform().Forward();
    fwd.y = 0;
    if (glm::length(fwd) < 0.5f) return;
    fwd = glm::normalize(fwd);
    const Vec3 right = glm::cross(math::kUp, fwd);
    // Seven feelers forward from the front axle at bumper height, from corner to corner (closer
    // than a rail is thick, so a rail's blunt end never slips between them), reaching just past
    // the bumper.
    const float axle = wheels[0]->transform().LocalPosition().z;
    const float side = std::fabs(wheels[1]->transform().LocalPosition().x) + 0.1f;
    const Vec3 base = transform().Position() + transform().Up() * 0.5f + fwd * axle;
    const float reach = 1.3f;
    bool found = false;
    eng::RaycastHit best;
    for (int k = -3; k <= 3; ++k) {
        const float off = side * float(k) / 3;
        eng::RaycastHit hit;
        if (!eng::Physics::Raycast(base + right * off, fwd, hit, reach)) continue;
        if (hit.rigidbody == body || std::fabs(hit.normal.y) > 0.5f) continue;
        if (hit.collider && &hit.collider->RootObject() == &gameObject()) continue;
        if (!found || hit.distance < best.distance) best = hit, found = true;
    }
    if (!found) {
        pinnedFor_ = 0;
        return HoldWallLine(fwd, dt);
    }
    Vec3 n = best.normal;
    n.y = 0;
    if (glm::length(n) < 1e-3f) return;
    n = glm::normalize(n);
    const bool pressing = inputs.gas > 0.1f && speedKmh_ < kPinnedSpeed && glm::dot(fwd, n) < 0;
    pinnedFor_ = pressing ? pinnedFor_ + dt : 0;
    if (pinnedFor_ > kPinnedAfter) return SwingOffWall(fwd, n);
    if (glm::dot(fwd, n) > -0.05f) return HoldWallLine(fwd, dt);  // running along it already
    // Square on to the wall there is no line to turn to (and normalizing nothing gives NaN).
    const Vec3 tangent = fwd - n * glm::dot(fwd, n);
    if (glm::length(tangent) < 1e-3f) return;
    const Vec3 along = glm::normalize(tangent);
    const float angle = math::SignedAngle(fwd, along, math::kUp);  // degrees, toward the wall's line
    if (std::fabs(angle) > wallGuideMaxAngle) return;               // head-on
    wallLine_ = along;
    wallTurn_ = angle > 0 ? 1.0f : -1.0f;
    wallLineFor_ = kWallLineHold;
    // Turn toward the wall's line, and let the velocity follow instead of pressing into the wall.
    Vec3 w = body->AngularVelocity();
    const float yaw = math::Clamp(angle * math::kDeg2Rad * kWallLineGain, -wallGuideRate, wallGuideRate);
    w.y = std::fabs(w.y) > std::fabs(yaw) && w.y * yaw > 0 ? w.y : yaw;
    body->SetAngularVelocity(w);
    Vec3 v = body->Velocity();
    const float into = glm::dot(v, n);
    if (into < 0) body->SetVelocity(v - n * into);
}

}  // namespace vk
