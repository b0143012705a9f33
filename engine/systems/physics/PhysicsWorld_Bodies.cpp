// PhysicsWorld: building Bullet bodies from Rigidbody components and their colliders, and
// applying their settings (mass, kinematic, gravity, constraints, continuous collision).
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>

#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/physics/PhysicsWorldImpl.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace eng {

// Turns a Rigidbody and the colliders that joined it into one Bullet body and puts it into or
// takes it out of the world. BuildBody picks the shape, poses the body at its centre of mass and
// then calls ApplySettings, which sets mass, flags and factors and adds the body again when
// needed. Both work on one BodyEntry, whose inWorld flag keeps adds and removes paired. The
// collider entries must hold their current shape and owner before BuildBody runs, since it takes
// both as they stand.
void PhysicsWorldImpl::RemoveFromWorld(BodyEntry& e) {
    if (e.body && e.inWorld) world->removeRigidBody(e.body.get());
    e.inWorld = false;
}

void PhysicsWorldImpl::AddToWorld(BodyEntry& e) {
    if (e.inWorld || !e.body || e.holdOut) return;
    int group = e.kinematic ? kGroupKinematic : kGroupDynamic;
    int mask = e.kinematic ? (kGroupDynamic | kGroupTriggerStatic | kGroupTriggerMoving)
                           : (kGroupStatic | kGroupDynamic | kGroupKinematic | kGroupTriggerStatic |
                              kGroupTriggerMoving);
    world->addRigidBody(e.body.get(), group, mask);
    e.inWorld = true;
}

static bool NearIdentity(const Vec3& p, const Quat& q) {
    // A quaternion and its negative are the same rotation, hence the absolute value of w.
    return glm::length(p) < 1e-6f && std::fabs(std::fabs(q.w) - 1.0f) < 1e-7f;
}

void PhysicsWorldImpl::BuildBody(BodyEntry& e) {
    Rigidbody& rb = *e.rb;
    RemoveFromWorld(e);
    const Transform& t = rb.transform();
    Vec3 pos = t.Position();
    Quat rot = t.Rotation();
    Vec3 com = rb.CenterOfMass();

    // A body's colliders all lie at or below its object: only that part of the hierarchy is
    // walked, so building a body costs its own colliders, not the world's.
    e.children.clear();
    std::vector<ColliderEntry*> below;
    CollidersBelow(t, below);
    for (ColliderEntry* c : below)
        if (c->owner == &rb && c->shape) e.children.push_back(c->collider);

    // Keep what the old body was doing.
    Vec3 vel = rb.PendingVelocity(), angVel = rb.PendingAngularVelocity();
    bool hadBody = e.body != nullptr;
    if (hadBody) {
        vel = FromBt(e.body->getLinearVelocity());
        angVel = FromBt(e.body->getAngularVelocity());
    }

    // The old shape goes now: nothing below may fall back on it.
    e.compound.reset();
    e.ownShape.reset();
    e.shape = nullptr;
    e.tag = ObjectTag{};
    e.tag.body = &rb;
    e.tag.serial = e.serial;
    auto relPose = [&](const Collider& c, ColliderEntry& ce, Vec3& p, Quat& q) {
        RelativePose(c.transform(), t, p, q);
        ce.relPos = p;
        ce.relRot = q;
        p = p + q * (ce.scale * c.ShapeCenter()) - com;
    };
    if (e.children.size() == 1) {
        Collider& c = *e.children[0];
        ColliderEntry& ce = *Find(&c);
        Vec3 p;
        Quat q;
        relPose(c, ce, p, q);
        auto* mc = dynamic_cast<MeshCollider*>(&c);
        if (mc && mc->IsConvex() && !mc->Vertices().empty()) {
            // A convex hull baked into the body's frame: fast bodies stay one convex shape.
            auto* hull = new btConvexHullShape();
            for (const Vec3& v : mc->Vertices()) hull->addPoint(ToBt(p + q * (ce.scale * v)), false);
            hull->recalcLocalAabb();
            e.ownShape.reset(hull);
            e.shape = hull;
        } else if (NearIdentity(p, q)) {
            e.shape = ce.shape.get();
        }
        if (e.shape) e.tag.single = &c;
    }
    if (!e.shape && !e.children.empty()) {
        e.compound = std::make_unique<btCompoundShape>(e.children.size() > 4);
        for (Collider* c : e.children) {
            ColliderEntry& ce = *Find(c);
            Vec3 p;
            Quat q;
            relPose(*c, ce, p, q);
            e.compound->addChildShape(ToBt(p, q), ce.shape.get());
        }
        e.tag.children = e.children;
        e.shape = e.compound.get();
    }
    if (!e.shape) {
        e.ownShape = std::make_unique<btEmptyShape>();
        e.shape = e.ownShape.get();
    }

    btTransform start = ToBt(pos + rot * com, rot);
    if (!e.body) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, e.shape);
        e.body = std::make_unique<btRigidBody>(info);
    } else {
        e.body->setCollisionShape(e.shape);
    }
    e.body->setUserPointer(&e.tag);
    e.body->setWorldTransform(start);
    e.body->setInterpolationWorldTransform(start);
    e.body->setFriction(kSurfaceFriction);
    e.body->setRestitution(0);
    e.body->setDamping(0, 0);
    e.body->setSleepingThresholds(0.2f, 0.2f);
    e.written = start;
    e.com = com;
    e.mass = -1;  // force ApplySettings
    rb.SetBodyInternal(e.body.get(), owner);
    ApplySettings(e);
    if (!e.kinematic) {
        e.body->setLinearVelocity(ToBt(vel));
        e.body->setAngularVelocity(ToBt(angVel));
    }
    e.dirty = false;
    e.body->activate(true);
}

void PhysicsWorldImpl::ApplySettings(BodyEntry& e) {
    Rigidbody& rb = *e.rb;
    btRigidBody& body = *e.body;
    bool wasIn = e.inWorld;
    bool kinematicChanged = e.kinematic != rb.IsKinematic() || e.mass < 0;
    if (kinematicChanged) {
        RemoveFromWorld(e);
        // Poses from before the switch or rebuild would give SetKinematicVelocity a false speed.
        e.kinematicHistory.clear();
    }
    e.mass = rb.Mass();
    e.kinematic = rb.IsKinematic();
    e.gravity = rb.UseGravity();
    e.constraints = unsigned(rb.Constraints());
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT);
    if (e.kinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        MarkMeshContacts(body);
        body.setMassProps(0, btVector3(0, 0, 0));
        // The solver reads the world inertia: a body that was dynamic must lose it too, or
        // contacts would still turn the kinematic body and things would sink into it.
        body.updateInertiaTensor();
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.setCcdMotionThreshold(0);
    } else {
        body.setCollisionFlags(flags);
        // Bullet reads mass 0 as immovable, so the floor keeps a dynamic body dynamic.
        float m = std::max(e.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        // Empty and concave shapes have no inertia of their own to offer, so they get a tenth of
        // the mass on each axis: mass 50 gives 5.
        if (e.shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE ||
            (!e.shape->isConvex() && !e.shape->isCompound()))
            inertia = btVector3(m, m, m) * 0.1f;
        else
            e.shape->calculateLocalInertia(m, inertia);
        body.setMassProps(m, inertia);
        body.updateInertiaTensor();
        // Continuous collision once a step moves the body by about half its smallest extent.
        btVector3 mn, mx;
        // A centred box of 2 x 1 x 4 has half extents 1, 0.5 and 2, so r is 0.5, the threshold
        // 0.25 and the swept radius 0.4 (margins aside). With the centre of mass 0.3 lower, inner
        // drops to 0.2 and the radius to 0.18.
        e.shape->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 ext = (mx - mn) * 0.5f;
        float r = std::max(0.02f, std::min({ext.x(), ext.y(), ext.z()}));
        if (e.shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE) r = 0;
        body.setCcdMotionThreshold(r * 0.5f);
        // The swept sphere sits at the centre of mass: keep it inside the shape's box, or a low
        // centre of mass (a car's) lets it reach the ground and snag the body at speed.
        float inner = std::min({-mn.x(), mx.x(), -mn.y(), mx.y(), -mn.z(), mx.z()});
        body.setCcdSweptSphereRadius(std::max(0.02f, std::min(r * 0.8f, inner * 0.9f)));
    }
    // Adding a dynamic body gives it the world's gravity unless the flag is set, so the flag must
    // be right before AddToWorld below.
    if (e.gravity && !e.kinematic) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(gravity));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    unsigned c = e.constraints;
    // A factor of 0 blocks an axis: FreezePositionY alone gives (1, 0, 1).
    auto on = [c](RigidbodyConstraints f) { return (c & unsigned(f)) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(on(RigidbodyConstraints::FreezePositionX),
                                   on(RigidbodyConstraints::FreezePositionY),
                                   on(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(on(RigidbodyConstraints::FreezeRotationX),
                                    on(RigidbodyConstraints::FreezeRotationY),
                                    on(RigidbodyConstraints::FreezeRotationZ)));
    // Bullet's setActivationState cannot leave DISABLE_DEACTIVATION, so a body that stops being
    // kinematic needs the forced call, or it would never sleep.
    if (e.kinematic) body.setActivationState(DISABLE_DEACTIVATION);
    else if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    if (kinematicChanged || !wasIn) AddToWorld(e);
    body.activate(true);
}

}  // namespace eng
