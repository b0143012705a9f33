#pragma once
// HoverMotor: a hovering vehicle driven by the named input axes. Each physics step it lifts the
// body in proportion to how far below `hoverHeight` the ground is (full `hoverForce` on the
// ground, none at the height), pushes forward or back, and turns the object about its own
// vertical axis. "Jump" toggles the headlight.
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/render/Light.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace game {

class HoverMotor : public eng::Component {
public:
    float speed = 90;
    float turnSpeed = 5;
    float smoothing = 0.5f;
    float hoverForce = 65;
    float hoverHeight = 3.5f;
    eng::Ref<eng::ParticleSystem> burnerParticles;
    eng::Ref<eng::Light> headlight;

    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    bool IsAccelerating() const { return accelerating; }
    bool IsReversing() const { return reversing; }
    bool LightsOn() const { return lightsOn; }

    static void Describe(eng::ClassInfo<HoverMotor>& c);

private:
    float turnInput = 0;
    eng::Ref<eng::Rigidbody> carRigidbody;
    bool accelerating = false;
    bool reversing = false;
    bool lightsOn = false;
};

}  // namespace game
