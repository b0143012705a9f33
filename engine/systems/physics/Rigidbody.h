#pragma once
// Rigidbody: puts its object (and the colliders of its hierarchy) under the physics world.
// Velocities are world-space vectors: metres per second and radians per second. Drag and angular
// drag damp each physics step by v *= 1 / (1 + dt * drag). A kinematic body follows its object's
// pose every step (with the velocity of that motion, so it carries what stands on it); a dynamic
// body writes its pose to its object after every step, and a pose set by code teleports it.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RuntimeState.h"

class btRigidBody;

namespace eng {

class PhysicsWorld;

enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(unsigned(a) | unsigned(b));
}
inline RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(unsigned(a) & unsigned(b));
}
inline RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return RigidbodyConstraints(~unsigned(a) & 126u);
}
inline bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints f) {
    return (unsigned(set) & unsigned(f)) == unsigned(f);
}

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody&) = default;
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float m);
    float Drag() const { return drag_; }
    void SetDrag(float d) { drag_ = d; }
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d) { angularDrag_ = d; }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool on);
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c);
    // Local to the object; the origin unless set.
    const Vec3& CenterOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(const Vec3& local);
    Vec3 WorldCenterOfMass() const;

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 AngularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(const Vec3& w);
    // Velocity of a world point moving with the body.
    Vec3 GetPointVelocity(const Vec3& worldPoint) const;

    void AddForce(const Vec3& f, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& f, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& t, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& t, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& f, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    // Pushes away from `center`, falling off linearly to nothing at `radius` (no fall-off when
    // radius is 0). The push direction is taken from a centre lowered by upwardsModifier, which
    // lifts what it throws.
    void AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // The body's pose (its object's pose, read from the simulation).
    Vec3 Position() const;
    Quat Rotation() const;
    // Dynamic: sets the pose keeping the velocity. Kinematic: the next step moves it there.
    void MovePosition(const Vec3& p);
    void MoveRotation(const Quat& q);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(ClassInfo<Rigidbody>& c);

    // For the physics world.
    btRigidBody* Body() const { return body_; }
    void SetBodyInternal(btRigidBody* b, PhysicsWorld* w) { body_ = b; world_ = w; }
    PhysicsWorld* World() const { return world_; }
    const Vec3& PendingVelocity() const { return pendingVelocity_; }
    const Vec3& PendingAngularVelocity() const { return pendingAngularVelocity_; }

private:
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vec3 centerOfMass_{0};
    // Held until the body joins a world. A copy starts at rest, outside every world: the world
    // gives it a body of its own when it is enabled.
    RuntimeState<Vec3> pendingVelocity_;
    RuntimeState<Vec3> pendingAngularVelocity_;
    RuntimeState<btRigidBody*> body_;
    RuntimeState<PhysicsWorld*> world_;
};

}  // namespace eng
