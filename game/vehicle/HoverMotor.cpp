/*
 * Input is sampled once per frame in OnUpdate and kept in accelerating, reversing and turnInput;
 * OnPhysicsStep turns those into forces and rotation. The two can run at different rates, so the
 * fields carry the latest input from one to the other. Lift depends on a ray cast down from the
 * vehicle, while thrust and turning apply even with no ground in range.
 */
#include "game/vehicle/HoverMotor.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace game {

void HoverMotor::Describe(eng::ClassInfo<HoverMotor>& c) {
    c.Field("speed", &HoverMotor::speed);
    c.Field("turnSpeed", &HoverMotor::turnSpeed);
    c.Field("smoothing", &HoverMotor::smoothing);
    c.Field("hoverForce", &HoverMotor::hoverForce);
    c.Field("hoverHeight", &HoverMotor::hoverHeight);
    c.Field("burnerParticles", &HoverMotor::burnerParticles);
    c.Field("headlight", &HoverMotor::headlight);
    c.Field("accelerating", &HoverMotor::accelerating);
    c.Field("reversing", &HoverMotor::reversing);
    c.Field("lightsOn", &HoverMotor::lightsOn);
}

void HoverMotor::OnCreate() { carRigidbody = GetComponent<eng::Rigidbody>(); }

void HoverMotor::OnUpdate() {
    if (eng::Input::GetButton("Vertical")) {
        accelerating = true;
    } else {
        // Reverse is read only while Vertical is not held, so forward wins when both are pressed.
        accelerating = false;
        reversing = eng::Input::GetButton("Reverse");
    }
    if (eng::Input::GetButtonDown("Jump")) {
        lightsOn = !lightsOn;
        if (headlight) headlight->SetEnabled(lightsOn);
    }
    turnInput = eng::Input::GetAxis("Horizontal");
}

void HoverMotor::OnPhysicsStep() {
    // Without a Rigidbody the whole step is skipped, turning included.
    if (!carRigidbody) return;
    eng::Transform& t = transform();
    // The vehicle's own body never counts as the ground under it.
    eng::RaycastHit hit;
    eng::PhysicsWorld& world = eng::PhysicsWorld::Of(gameObject());
    // The ray follows the vehicle's own down direction, but the lift below pushes along world up,
    // so a tilted body is not driven sideways by it.
    if (world.Raycast(t.Position(), -t.Up(), hit, hoverHeight, eng::Physics::kAllLayers, false,
                      carRigidbody.Get())) {
        // With the defaults, ground at 0.7 gives (3.5 - 0.7) / 3.5 * 65 = 52.
        float lift = (hoverHeight - hit.distance) / hoverHeight * hoverForce;
        carRigidbody->AddForce(eng::math::kUp * lift, eng::ForceMode::Acceleration);
    }
    // This scales the input by 1 - smoothing: at 0.5, full steering turns 0.5 * 5 = 2.5 degrees
    // per physics step.
    float turn = eng::math::Lerp(turnInput, 0.0f, smoothing);
    if (accelerating) {
        if (burnerParticles) burnerParticles->Play();
        carRigidbody->AddForce(t.Forward() * speed, eng::ForceMode::Acceleration);
        reversing = false;
    } else if (reversing) {
        // Reverse pushes at half the forward strength, 45 against 90 by default.
        carRigidbody->AddForce(t.Forward() * (-0.5f * speed), eng::ForceMode::Acceleration);
    } else if (burnerParticles) {
        burnerParticles->Stop();
    }
    t.Rotate({0, turn * turnSpeed, 0}, eng::Space::Self);
}

}  // namespace game
