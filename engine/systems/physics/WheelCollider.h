#pragma once
// WheelCollider: a raycast wheel on the Rigidbody above it. Each physics step it casts a ray from
// its mount point (its object's position plus `center`) down the car's up axis, skipping its own
// car and trigger volumes; the suspension spring and damper push the body up, and the tyre's
// forward and sideways friction curves act on the velocity relative to the ground body (so a
// moving platform carries the car). The ray reaches further than the suspension by the distance
// the car falls in one step, which cushions landings from any height. Torques in newton metres,
// steer angle in degrees about the car's up axis (positive turns right), rpm of the wheel.
#include "engine/base/Math.h"
#include "engine/systems/physics/WheelFrictionCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/RuntimeState.h"

class btRigidBody;
class btVector3;

namespace eng {

class Collider;
class PhysicsWorld;
class Rigidbody;

struct WheelHit {
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 forwardDir{0};
    Vec3 sidewaysDir{0};
    float force = 0;          // suspension load, newtons
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Collider* collider = nullptr;
};

class WheelCollider : public Component {
public:
    WheelCollider() = default;
    WheelCollider(const WheelCollider&) = default;
    ~WheelCollider() override;

    Vec3 center{0};
    float radius = 0.35f;
    float mass = 20.0f;
    float suspensionDistance = 0.3f;
    float spring = 35000.0f;
    float damper = 4500.0f;
    float wheelDampingRate = 0.25f;
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;

    float Rpm() const { return angularVelocity_ * 60.0f / (2.0f * math::kPi); }
    bool IsGrounded() const { return grounded_; }
    bool GetGroundHit(WheelHit& hit) const;
    // Where the visible wheel goes: on the suspension, steered and spun.
    void GetWorldPose(Vec3& position, Quat& rotation) const;
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(ClassInfo<WheelCollider>& c);

    // For the physics world, inside its step: every wheel's suspension first, then every
    // wheel's tyre friction (so the friction sees the whole car's suspension push). Every wheel
    // measures its spring against the velocities of the start of the step and the world applies
    // all pushes after that; the tyres are solved together over a few rounds, so no wheel sees
    // another's push first and a symmetric car is treated alike on both sides.
    void SuspensionStepInternal(PhysicsWorld& world, float dt);
    void ApplySuspensionInternal();
    void SolveBumpStopInternal();  // one iteration over the wheels' bump stops
    void FinishSuspensionInternal(float dt);
    void BeginFrictionInternal(float dt);
    // One round of the tyres: every tyre first works out its impulse against the same velocities
    // (less its own part), then every tyre moves its impulse `share` of the way there.
    void AimFrictionInternal();
    void ApplyFrictionInternal(float share);
    bool TyreActiveInternal() const { return step_.tyreActive; }
    const btRigidBody* StepBodyInternal() const { return step_.body; }
    void FinishFrictionInternal(float dt);
    void ResetInternal();
    void DetachWorldInternal() { world_ = nullptr; }

private:
    void Push(const btVector3& impulse, const btVector3& at);
    btVector3 OwnVelocity(const btVector3& impulse, const btVector3& at) const;
    struct StepState {
        btRigidBody* body = nullptr;
        btRigidBody* ground = nullptr;
        Vec3 up{0, 1, 0};
        Vec3 forward{0, 0, 1};
        bool asleep = false;
        bool stopActive = false;
        Vec3 stopPoint{0};
        Vec3 stopNormal{0};
        float stopAllowed = 0;    // closing speed the bump stop allows this step
        float stopImpulse = 0;    // accumulated over the iterations
        float springImpulse = 0;
        bool springPending = false;
        Vec3 springPoint{0};
        Vec3 springNormal{0};
        // Tyre state over the friction rounds of one step.
        bool tyreActive = false;
        Vec3 tyreFwd{0}, tyreSide{0}, tyreAt{0};
        float inertia = 1, load = 0, spin0 = 0, brakeImpulse = 0, dt = 0;
        float jLong = 0, jLat = 0;  // impulses this tyre has applied so far this step
        float aimLong = 0, aimLat = 0, brakeUsed = 0;
        bool sliding = false;
    };

    // Where the visible wheel sits after the last step.
    struct Pose {
        Vec3 center{0};
        Quat base{1, 0, 0, 0};  // the car's rotation with the wheel's steer and spin still to add
        Quat rotation{1, 0, 0, 0};
        bool valid = false;
    };

    // What the wheel is doing in the world now. A copy of the wheel starts at rest, in no world,
    // off the ground.
    RuntimeState<PhysicsWorld*> world_;
    RuntimeState<StepState> step_;
    RuntimeState<bool> grounded_;
    RuntimeState<float> compression_;      // metres from full extension
    RuntimeState<float> angularVelocity_;  // rad/s, positive rolls forward
    RuntimeState<float> spinAngle_;        // degrees
    RuntimeState<WheelHit> hit_;
    RuntimeState<Pose> pose_;
};

}  // namespace eng
