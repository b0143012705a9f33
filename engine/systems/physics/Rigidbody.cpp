/*
 * Passes a component's settings, velocities and pushes on to the Bullet body that the physics
 * world attaches through SetBodyInternal. Outside a world there is no body, so velocities are kept
 * in the pending fields and pushes are dropped. The mass, gravity, kinematic and constraint
 * setters store their field first and then call the world's RefreshBody, so the refresh sees the
 * new value. Pose calls go through the object's transform, not through the body.
 */
#include "engine/systems/physics/Rigidbody.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/BulletMath.h"
#include "engine/systems/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

Rigidbody::~Rigidbody() {
    // The world is given this component by reference, so a body still registered must leave before
    // the memory goes.
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::Describe(ClassInfo<Rigidbody>& c) {
    c.Field("mass", &Rigidbody::mass_);
    c.Field("drag", &Rigidbody::drag_);
    c.Field("angularDrag", &Rigidbody::angularDrag_);
    c.Field("useGravity", &Rigidbody::useGravity_);
    c.Field("isKinematic", &Rigidbody::isKinematic_);
    c.Field("constraints", &Rigidbody::constraints_);
    c.Field("centerOfMass", &Rigidbody::centerOfMass_);
}

void Rigidbody::OnEnable() {
    if (gameObject().GetScene()) PhysicsWorld::Of(gameObject()).AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) {
        // The getters read the live body, so the motion must be copied out before RemoveBody takes
        // the body away.
        pendingVelocity_ = Velocity();
        pendingAngularVelocity_ = AngularVelocity();
        world_->RemoveBody(*this);
    }
}

void Rigidbody::SetMass(float m) {
    mass_ = m;
    if (world_) world_->RefreshBody(*this);
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    if (world_) world_->RefreshBody(*this);
}

void Rigidbody::SetKinematic(bool on) {
    isKinematic_ = on;
    if (world_) world_->RefreshBody(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    if (body_) {
        // The refresh comes first because the factors read below must already reflect the new
        // constraints. With a linear factor of (1, 0, 1), a velocity of (3, -2, 1) becomes (3, 0,
        // 1).
        world_->RefreshBody(*this);
        // A frozen axis also stops at once.
        btVector3 v = body_->getLinearVelocity() * body_->getLinearFactor();
        btVector3 w = body_->getAngularVelocity() * body_->getAngularFactor();
        body_->setLinearVelocity(v);
        body_->setAngularVelocity(w);
    }
}

void Rigidbody::SetCenterOfMass(const Vec3& local) {
    centerOfMass_ = local;
    if (world_) world_->SyncStructure();
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    if (body_) return FromBt(body_->getCenterOfMassPosition());
    return transform().TransformPoint(centerOfMass_);
}

Vec3 Rigidbody::Velocity() const {
    if (body_) return FromBt(body_->getLinearVelocity());
    return pendingVelocity_;
}

void Rigidbody::SetVelocity(const Vec3& v) {
    pendingVelocity_ = v;
    // A kinematic body gets its velocity from its object's motion, so here the value is kept as
    // pending and goes no further.
    if (body_ && !isKinematic_) {
        body_->setLinearVelocity(ToBt(v) * body_->getLinearFactor());
        if (v != Vec3(0)) body_->activate(true);
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    if (body_) return FromBt(body_->getAngularVelocity());
    return pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    pendingAngularVelocity_ = w;
    if (body_ && !isKinematic_) {
        body_->setAngularVelocity(ToBt(w) * body_->getAngularFactor());
        if (w != Vec3(0)) body_->activate(true);
    }
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& p) const {
    if (!body_) return pendingVelocity_;
    // Bullet adds spin cross offset, the offset being in world axes from the centre of mass: spin
    // (0, 2, 0) at offset (1, 0, 0) adds (0, 0, -2).
    return FromBt(body_->getVelocityInLocalPoint(ToBt(p) - body_->getCenterOfMassPosition()));
}

void Rigidbody::AddForce(const Vec3& f, ForceMode mode) {
    // A zero push (a car's downforce at rest) leaves a sleeping body asleep.
    if (!body_ || isKinematic_ || f == Vec3(0)) return;
    body_->activate(true);
    // Forces add up until the step integrates them, while impulses change the velocity at once.
    // Multiplying by the mass cancels Bullet's division by it: at mass 4 a velocity change of 3 is
    // an impulse of 12, and 12 / 4 = 3.
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(ToBt(f)); break;
        case ForceMode::Acceleration: body_->applyCentralForce(ToBt(f * mass_)); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(ToBt(f)); break;
        case ForceMode::VelocityChange: body_->applyCentralImpulse(ToBt(f * mass_)); break;
    }
}

void Rigidbody::AddRelativeForce(const Vec3& f, ForceMode mode) { AddForce(Rotation() * f, mode); }

void Rigidbody::AddTorque(const Vec3& t, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    body_->activate(true);
    btVector3 bt = ToBt(t);
    // Acceleration and velocity change scale by the inertia, so they ignore the mass.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // This is the inverse tensor, so inverting it turns a wanted angular acceleration into a
        // torque: 0.5 on an axis means a torque of 2 per rad/s².
        btMatrix3x3 inertia = body_->getInvInertiaTensorWorld();
        // Invert the inverse where it can be inverted (frozen axes give zero rows).
        btScalar det = inertia.determinant();
        bt = std::fabs(det) > 1e-20f ? inertia.inverse() * bt : bt * mass_;
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) body_->applyTorque(bt);
    else body_->applyTorqueImpulse(bt);
}

void Rigidbody::AddRelativeTorque(const Vec3& t, ForceMode mode) { AddTorque(Rotation() * t, mode); }

void Rigidbody::AddForceAtPosition(const Vec3& f, const Vec3& p, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    body_->activate(true);
    btVector3 rel = ToBt(p) - body_->getCenterOfMassPosition();
    btVector3 bf = ToBt(f);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) bf *= mass_;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) body_->applyForce(bf, rel);
    else body_->applyImpulse(bf, rel);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!body_ || isKinematic_) return;
    Vec3 pos = WorldCenterOfMass();
    float dist = glm::length(pos - center);
    if (radius > 0 && dist >= radius) return;
    // At radius 10 and distance 4 the factor is 0.6, so a force of 100 pushes with 60. The
    // distance uses the true centre, the direction below uses the lowered one.
    float falloff = radius > 0 ? 1.0f - dist / radius : 1.0f;
    Vec3 from = center - Vec3(0, upwardsModifier, 0);
    Vec3 dir = pos - from;
    float len = glm::length(dir);
    // A body sitting on the lowered centre has no direction away from it and is pushed straight
    // up.
    dir = len > 1e-6f ? dir / len : Vec3(0, 1, 0);
    AddForce(dir * (force * falloff), mode);
}

// The object's pose: the body writes it after every step, and code may have moved it since.
Vec3 Rigidbody::Position() const { return transform().Position(); }
Quat Rigidbody::Rotation() const { return transform().Rotation(); }

void Rigidbody::MovePosition(const Vec3& p) { transform().SetPosition(p); }
void Rigidbody::MoveRotation(const Quat& q) { transform().SetRotation(q); }

bool Rigidbody::IsSleeping() const { return body_ && !body_->isActive(); }

void Rigidbody::WakeUp() {
    if (body_) body_->activate(true);
}

void Rigidbody::Sleep() {
    if (body_ && !isKinematic_) {
        // Cleared before sleeping, since a body woken later would carry on with the velocity it
        // still had.
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->setActivationState(ISLAND_SLEEPING);
    }
}

}  // namespace eng
