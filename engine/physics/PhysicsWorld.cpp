/*
 * Keeps a Bullet world matched to the engine's rigidbodies, colliders and wheels. Registration
 * records entries and marks the structure dirty; SyncStructure then works in two passes, first
 * giving colliders their owner and shape, then building bodies from the shapes they own. A solid
 * collider under a registered body becomes part of that body's shape, while others, triggers
 * included, get a collision object of their own. Bullet keeps raw pointers to the shapes and tags
 * held by the entries, so a body or object leaves the world before anything it points to is freed.
 * Wheels run separately, from the pre-tick callback.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

// Runs every wheel of the world inside Bullet's step. It runs at the start of the step (Bullet's
// pre-tick), before gravity and contacts are integrated, so the suspension's push and the
// weight cancel within the step: a parked car reads zero velocity, not the next step's push.
class WheelAction : public btActionInterface {
public:
    static constexpr int kStopIterations = 8;
    WheelAction(PhysicsWorld& w, PhysicsWorldImpl& impl) : world_(w), impl_(impl) {}
    void updateAction(btCollisionWorld*, btScalar dt) override {
        // Each phase finishes for all wheels before the next begins, so bump stops and friction
        // work from the whole vehicle's suspension result, not from half of it. Four wheels mean 8
        // x 4 = 32 bump stop solves per step.
        for (size_t i = 0; i < impl_.wheels.size(); ++i) impl_.wheels[i]->SuspensionStepInternal(world_, dt);
        // The bump stops of all wheels together, a few sequential-impulse rounds.
        for (int it = 0; it < kStopIterations; ++it)
            for (size_t i = 0; i < impl_.wheels.size(); ++i) impl_.wheels[i]->SolveBumpStopInternal();
        for (size_t i = 0; i < impl_.wheels.size(); ++i) impl_.wheels[i]->FinishSuspensionInternal(dt);
        for (size_t i = 0; i < impl_.wheels.size(); ++i) impl_.wheels[i]->FrictionStepInternal(dt);
    }
    void debugDraw(btIDebugDraw*) override {}
    // Bullet hands the callback only the world, so the action comes back through the world's user
    // info. That slot must keep the pointer given to setInternalTickCallback.
    static void PreTick(btDynamicsWorld* w, btScalar dt) {
        static_cast<WheelAction*>(w->getWorldUserInfo())->updateAction(w, dt);
    }

private:
    PhysicsWorld& world_;
    PhysicsWorldImpl& impl_;
};

PhysicsWorldImpl::PhysicsWorldImpl() : gravity(Physics::DefaultGravity()) {
    // Built in order of dependency: the dispatcher refers to the configuration, and the world
    // refers to all four parts without owning them, so they must outlive it.
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                      solver.get(), config.get());
    world->setGravity(ToBt(gravity));
    // Static objects get their bounds refreshed when they move, not every step.
    world->setForceUpdateAllAabbs(false);
    // Without this switch the motion thresholds and swept spheres set in ApplySettings would have
    // no effect.
    world->getDispatchInfo().m_useContinuous = true;
    // Split impulse corrects penetration apart from the real velocities, so pushing bodies out of
    // each other does not leave them with extra speed.
    world->getSolverInfo().m_splitImpulse = 1;
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    // Clears the pre-tick hook, then takes out everything still registered, because the world
    // holds plain pointers to bodies and objects that the entries are about to free.
    world->setInternalTickCallback(nullptr, nullptr, true);
    for (auto& b : bodies)
        if (b->body && b->inWorld) world->removeRigidBody(b->body.get());
    for (auto& c : colliders)
        if (c->object) world->removeCollisionObject(c->object.get());
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>()) {
    impl_->owner = this;
    impl_->wheelAction = std::make_unique<WheelAction>(*this, *impl_);
    // The final true selects the pre-tick slot; false would run the wheels after the step, when
    // contacts are already solved.
    impl_->world->setInternalTickCallback(&WheelAction::PreTick, impl_->wheelAction.get(), true);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world (persistent objects) forget it.
    for (auto& b : impl_->bodies) b->rb->SetBodyInternal(nullptr, nullptr);
    for (auto& c : impl_->colliders) c->collider->DetachWorldInternal();
    for (auto* w : impl_->wheels) w->DetachWorldInternal();
}

PhysicsWorld& PhysicsWorld::Of(const GameObject& obj) { return obj.GetScene()->System<PhysicsWorld>(); }

long long PhysicsWorld::StepCount() const { return impl_->steps; }
Vec3 PhysicsWorld::Gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(const Vec3& g) {
    impl_->gravity = g;
    impl_->world->setGravity(ToBt(g));
    for (auto& b : impl_->bodies)
        if (b->body && !b->kinematic) {
            // Bodies keep their own copy of gravity, so each dynamic one is updated here, with
            // zero for those that opted out. Waking them matters because a sleeping body would
            // otherwise hang still under the new gravity.
            b->body->setGravity(b->gravity ? ToBt(g) : btVector3(0, 0, 0));
            b->body->activate();
        }
}

// --- Registration ---

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (impl_->Find(&rb)) return;
    auto e = std::make_unique<BodyEntry>();
    e->rb = &rb;
    // Bodies and colliders draw serials from the same counter, so no two entries of this world
    // share one, even after a component is removed and added again.
    e->serial = impl_->nextSerial++;
    e->tag.body = &rb;
    impl_->bodyOf[&rb] = e.get();
    impl_->bodies.push_back(std::move(e));
    impl_->structureDirty = true;
    // Colliders below may have been static until now.
    for (auto& c : impl_->colliders) c->built = c->built && c->owner != nullptr;
    // Syncing now rather than at the next step gives rb its Bullet body before this call returns.
    // Colliders without an owner are remade in this pass; owned ones keep their built flag, but
    // structureDirty still has their owner looked up again.
    SyncStructure();
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    BodyEntry* e = impl_->Find(&rb);
    if (!e) return;
    // The body leaves the world and the component drops its pointer before the entry, which owns
    // the Bullet body, is erased below.
    impl_->RemoveFromWorld(*e);
    impl_->bodyOf.erase(&rb);
    rb.SetBodyInternal(nullptr, nullptr);
    // Solid colliders and triggers of this body are only marked here. The next sync finds their
    // new owner, which may be a body further up or none, and rebuilds them.
    for (auto& c : impl_->colliders)
        if (c->owner == &rb || c->attached == &rb) c->built = false;
    auto& v = impl_->bodies;
    v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.get() == e; }), v.end());
    impl_->structureDirty = true;
}

// Only registers the collider; its shape and any collision object appear at the next
// SyncStructure. Adding the same collider twice does nothing.
void PhysicsWorld::AddCollider(Collider& c) {
    if (impl_->Find(&c)) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &c;
    e->serial = impl_->nextSerial++;
    impl_->colliderOf[&c] = e.get();
    impl_->colliderBySerial[e->serial] = &c;
    impl_->colliders.push_back(std::move(e));
    impl_->structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    ColliderEntry* e = impl_->Find(&c);
    if (!e) return;
    // A body whose shape uses this collider leaves the world until it is rebuilt; nothing
    // here walks the hierarchy, which may be half torn down.
    if (e->owner)
        if (BodyEntry* b = impl_->Find(e->owner)) {
            // The body's shape may be this collider's own shape or a compound that points to it,
            // so both references go before the entry frees the shape. The dirty flag makes the
            // next sync rebuild the body from what remains.
            impl_->RemoveFromWorld(*b);
            b->compound.reset();
            b->shape = nullptr;
            b->dirty = true;
        }
    impl_->DropColliderObject(*e);
    impl_->colliderOf.erase(&c);
    impl_->colliderBySerial.erase(e->serial);
    auto& v = impl_->colliders;
    v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.get() == e; }), v.end());
    impl_->structureDirty = true;
}

// A wheel is listed once however often it is added, since a duplicate would push and brake twice
// in each step.
void PhysicsWorld::AddWheel(WheelCollider& w) {
    if (std::find(impl_->wheels.begin(), impl_->wheels.end(), &w) == impl_->wheels.end())
        impl_->wheels.push_back(&w);
}

void PhysicsWorld::RemoveWheel(WheelCollider& w) {
    auto& v = impl_->wheels;
    v.erase(std::remove(v.begin(), v.end(), &w), v.end());
}

void PhysicsWorld::MarkStructureDirty() { impl_->structureDirty = true; }

// Applies changed settings at once instead of waiting for the next sync. A full rebuild is done
// only when the body is missing or its shape is out of date. An unregistered rigidbody is ignored.
void PhysicsWorld::RefreshBody(Rigidbody& rb) {
    if (BodyEntry* e = impl_->Find(&rb)) {
        if (e->dirty || !e->body) impl_->BuildBody(*e);
        else impl_->ApplySettings(*e);
    }
}

// --- Structure ---

Rigidbody* PhysicsWorldImpl::OwnerOf(const Collider& c) const {
    for (const Transform* t = &c.gameObject().transform(); t; t = t->Parent())
        for (auto& comp : t->gameObject().Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()))
                if (bodyOf.count(rb)) return rb;
    return nullptr;
}

// The scale of an object's shapes: the product of the local scales above it. Unlike the
// world matrix's column lengths it does not wobble in the last bits as bodies turn, so a
// turning body never looks rescaled.
static Vec3 ScaleOf(const Transform& t) {
    Vec3 s(1);
    for (const Transform* p = &t; p; p = p->Parent()) s *= p->LocalScale();
    // Mirroring is dropped because shapes need positive sizes: a local scale of -3 under a parent
    // scale of 2 gives 6.
    return glm::abs(s);
}

// The pose of `t` relative to its ancestor `top`, from the local poses (exact for an
// unchanged hierarchy, however the ancestor moves).
static void RelativePose(const Transform& t, const Transform& top, Vec3& pos, Quat& rot) {
    pos = Vec3(0);
    rot = Quat(1, 0, 0, 0);
    for (const Transform* p = &t; p && p != &top; p = p->Parent()) {
        // Each turn moves the result one level up. A child at (1,0,0) under a parent at (0,1,0)
        // with scale 2 and no rotation becomes (0,1,0) + 2 * (1,0,0) = (2,1,0). If t is top
        // itself, the loop does not run and the pose is identity.
        pos = p->LocalPosition() + p->LocalRotation() * (p->LocalScale() * pos);
        rot = p->LocalRotation() * rot;
    }
}

void PhysicsWorld::SyncStructure() {
    auto& im = *impl_;
    ++im.syncTurn;
    for (size_t index = 0; index < im.colliders.size(); ++index) {
        ColliderEntry& e = *im.colliders[index];
        Collider& c = *e.collider;
        // The hierarchy is looked at again only after registrations or when the object (or
        // something above it) changed; otherwise only the shape's own settings. Idle static
        // colliders (most of a level) have those looked at in turns, a sixteenth each step.
        if (e.built && !im.structureDirty && !c.transform().HasChanged()) {
            // Collider 3 gets its turn when syncTurn is 13, 29, 45 and so on, as (3 + 13) & 15 is
            // 0. A setting changed on an idle static collider can therefore take up to 16 syncs to
            // show.
            if (!e.owner && !e.attached && ((index + im.syncTurn) & 15) != 0) continue;
            if (e.trigger == c.IsTrigger() && e.key == c.ShapeKey()) continue;
        }
        bool trigger = c.IsTrigger();
        ColliderShapeKey key = c.ShapeKey();
        Rigidbody* attached = im.OwnerOf(c);
        // A trigger never becomes part of a body's shape. It keeps its body in attached instead,
        // which later makes its own object a moving one.
        Rigidbody* owner = trigger ? nullptr : attached;
        Vec3 scale = ScaleOf(c.transform());
        if (e.built && e.owner == owner && e.attached == attached && e.trigger == trigger &&
            e.key == key && e.scale == scale) {
            // A solid collider that moved on its body reshapes the body.
            if (owner) {
                Vec3 p;
                Quat q;
                RelativePose(c.transform(), owner->transform(), p, q);
                // relPos and relRot were stored when the body was last built. Exact comparison
                // works because the pose comes from local values, which do not change as the body
                // itself moves.
                if (p != e.relPos || q != e.relRot)
                    if (BodyEntry* b = im.Find(owner)) {
                        im.RemoveFromWorld(*b);
                        b->compound.reset();
                        b->shape = nullptr;
                        b->dirty = true;
                    }
            }
            continue;
        }
        // Bodies that lose or gain this collider rebuild.
        for (Rigidbody* rb : {e.owner, owner})
            if (rb)
                if (BodyEntry* b = im.Find(rb)) {
                    im.RemoveFromWorld(*b);
                    b->compound.reset();
                    b->shape = nullptr;
                    b->dirty = true;
                }
        im.DropColliderObject(e);
        e.owner = owner;
        e.attached = attached;
        e.trigger = trigger;
        e.key = key;
        e.scale = scale;
        // The collision object that used the old shape was dropped just above, so nothing in the
        // world refers to it when it is freed here.
        e.shape.reset(c.CreateShape(scale));
        e.built = true;
        if (!owner) im.BuildColliderObject(e);
    }
    // Bodies come second because BuildBody collects colliders by owner, and the owners are final
    // only after the loop above. Mass, kinematic state, gravity and constraints are compared with
    // their last applied values, so a changed setting is picked up here without a rebuild.
    for (auto& b : im.bodies) {
        Rigidbody& rb = *b->rb;
        if (b->body && !b->dirty && b->com != rb.CenterOfMass()) b->dirty = true;
        if (b->dirty || !b->body) im.BuildBody(*b);
        else if (b->mass != rb.Mass() || b->kinematic != rb.IsKinematic() ||
                 b->gravity != rb.UseGravity() || b->constraints != unsigned(rb.Constraints()))
            im.ApplySettings(*b);
    }
    im.structureDirty = false;
}

void PhysicsWorldImpl::DropColliderObject(ColliderEntry& e) {
    if (e.object) {
        world->removeCollisionObject(e.object.get());
        e.object.reset();
    }
}

void PhysicsWorldImpl::BuildColliderObject(ColliderEntry& e) {
    Collider& c = *e.collider;
    const Transform& t = c.transform();
    Vec3 pos = t.Position();
    Quat rot = t.Rotation();
    // Bullet places a shape by its centre, so the collider's offset is scaled and turned into
    // world space: a centre of (0,1,0) at scale 2 without rotation lies 2 above the object.
    Vec3 centre = rot * (e.scale * c.ShapeCenter());
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape.get());
    e.object->setWorldTransform(ToBt(pos + centre, rot));
    e.object->setInterpolationWorldTransform(e.object->getWorldTransform());
    e.object->setFriction(kSurfaceFriction);
    e.object->setRestitution(0);
    e.tag = ObjectTag{};
    e.tag.single = &c;
    e.tag.serial = e.serial;
    // Bullet stores the address of the tag inside the entry. Entries are held by unique_ptr, so
    // that address stays valid when the list grows or shrinks.
    e.object->setUserPointer(&e.tag);
    e.lastPos = pos;
    e.lastRot = rot;
    // Two objects are paired only if each one's mask contains the other's group, so a change here
    // needs the matching change in AddToWorld. Triggers leave the trigger groups out of their
    // masks and so do not detect each other; a static trigger also ignores static colliders.
    int group, mask;
    if (e.trigger) {
        int flags = btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (e.attached) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            group = kGroupTriggerMoving;
            mask = kGroupDynamic | kGroupKinematic | kGroupStatic;
            // With forced bounds updates off, Bullet refreshes only active objects. A trigger
            // riding on a body must stay active or its bounds would remain where it was added.
            e.object->setActivationState(DISABLE_DEACTIVATION);
        } else {
            flags |= btCollisionObject::CF_STATIC_OBJECT;
            group = kGroupTriggerStatic;
            mask = kGroupDynamic | kGroupKinematic;
            e.object->setActivationState(ISLAND_SLEEPING);
        }
        e.object->setCollisionFlags(flags);
    } else {
        e.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        e.object->setActivationState(ISLAND_SLEEPING);
        group = kGroupStatic;
        mask = kGroupDynamic | kGroupTriggerMoving;
    }
    world->addCollisionObject(e.object.get(), group, mask);
}

// Can be called repeatedly and before a body exists; inWorld keeps the body from being removed
// twice.
void PhysicsWorldImpl::RemoveFromWorld(BodyEntry& e) {
    if (e.body && e.inWorld) world->removeRigidBody(e.body.get());
    e.inWorld = false;
}

void PhysicsWorldImpl::AddToWorld(BodyEntry& e) {
    if (e.inWorld || !e.body) return;
    int group = e.kinematic ? kGroupKinematic : kGroupDynamic;
    int mask = e.kinematic ? (kGroupDynamic | kGroupTriggerStatic | kGroupTriggerMoving)
                           : (kGroupStatic | kGroupDynamic | kGroupKinematic | kGroupTriggerStatic |
                              kGroupTriggerMoving);
    world->addRigidBody(e.body.get(), group, mask);
    e.inWorld = true;
}

static bool NearIdentity(const Vec3& p, const Quat& q) {
    // q and -q are the same rotation, so the sign of w is ignored.
    return glm::length(p) < 1e-6f && std::fabs(std::fabs(q.w) - 1.0f) < 1e-7f;
}

void PhysicsWorldImpl::BuildBody(BodyEntry& e) {
    Rigidbody& rb = *e.rb;
    RemoveFromWorld(e);
    const Transform& t = rb.transform();
    Vec3 pos = t.Position();
    Quat rot = t.Rotation();
    Vec3 com = rb.CenterOfMass();

    e.children.clear();
    for (auto& c : colliders)
        if (c->owner == &rb && c->shape) e.children.push_back(c->collider);

    // Keep what the old body was doing.
    Vec3 vel = rb.PendingVelocity(), angVel = rb.PendingAngularVelocity();
    bool hadBody = e.body != nullptr;
    if (hadBody) {
        vel = FromBt(e.body->getLinearVelocity());
        angVel = FromBt(e.body->getAngularVelocity());
    }

    e.compound.reset();
    e.ownShape.reset();
    e.tag = ObjectTag{};
    e.tag.body = &rb;
    e.tag.serial = e.serial;
    auto relPose = [&](const Collider& c, ColliderEntry& ce, Vec3& p, Quat& q) {
        RelativePose(c.transform(), t, p, q);
        // Stored before the shape centre and centre of mass are mixed in, because SyncStructure
        // compares the bare relative pose.
        ce.relPos = p;
        ce.relRot = q;
        // Bullet's body origin is the centre of mass, so shapes are placed relative to it. A
        // collider at (0,1,0) with no shape offset and a centre of mass of (0,-0.5,0) ends up at
        // (0,1.5,0).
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
            // The false puts off the bounds update, which would otherwise run for each vertex;
            // recalcLocalAabb does it once at the end.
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
        // Five or more children get a bounds tree for faster lookup; up to four are simply tested
        // in turn.
        e.compound = std::make_unique<btCompoundShape>(e.children.size() > 4);
        for (Collider* c : e.children) {
            ColliderEntry& ce = *Find(c);
            Vec3 p;
            Quat q;
            relPose(*c, ce, p, q);
            e.compound->addChildShape(ToBt(p, q), ce.shape.get());
        }
        // Same order as the addChildShape calls, so a compound child index from a contact leads to
        // its collider.
        e.tag.children = e.children;
        e.shape = e.compound.get();
    }
    if (!e.shape) {
        // Bullet needs a shape even for a body without colliders; the empty one lets it move
        // without touching anything.
        e.ownShape = std::make_unique<btEmptyShape>();
        e.shape = e.ownShape.get();
    }

    // The transform given to Bullet is that of the centre of mass: an object at height 1 with a
    // centre of mass of (0,-0.5,0) and no rotation starts at height 0.5.
    btTransform start = ToBt(pos + rot * com, rot);
    // A rebuild keeps the same btRigidBody and only swaps its shape. The mass of 1 is a
    // placeholder that ApplySettings replaces.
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
    // The negative mass set by BuildBody counts as a change too. The body must leave the world
    // here because its group and mask are chosen when it is added.
    bool kinematicChanged = e.kinematic != rb.IsKinematic() || e.mass < 0;
    if (kinematicChanged) {
        RemoveFromWorld(e);
        e.kinematicHistory.clear();
    }
    e.mass = rb.Mass();
    e.kinematic = rb.IsKinematic();
    e.gravity = rb.UseGravity();
    e.constraints = unsigned(rb.Constraints());
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT);
    if (e.kinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass makes the body immovable for the solver: it pushes others but is not pushed
        // back.
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        // Bullet derives a kinematic body's velocity from the gap between these two transforms, so
        // closing it prevents a false burst of speed after the switch.
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.setCcdMotionThreshold(0);
    } else {
        body.setCollisionFlags(flags);
        // Bullet treats zero mass as static, so a dynamic body gets at least a tiny one.
        float m = std::max(e.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        // Empty shapes and triangle meshes give no usable inertia, so a tenth of the mass is used
        // on each axis: mass 10 gives 1.
        if (e.shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE ||
            (!e.shape->isConvex() && !e.shape->isCompound()))
            inertia = btVector3(m, m, m) * 0.1f;
        else
            e.shape->calculateLocalInertia(m, inertia);
        body.setMassProps(m, inertia);
        // Uses the body's current rotation, which is why BuildBody sets the transform before
        // calling this method.
        body.updateInertiaTensor();
        // Continuous collision once a step moves the body by about half its smallest extent.
        btVector3 mn, mx;
        e.shape->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 ext = (mx - mn) * 0.5f;
        // A 2 x 1 x 4 box has half extents 1, 0.5 and 2, so r is 0.5 and the sweep starts at 0.25
        // of movement per step. An empty shape gets 0, which turns the sweep off.
        float r = std::max(0.02f, std::min({ext.x(), ext.y(), ext.z()}));
        if (e.shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE) r = 0;
        body.setCcdMotionThreshold(r * 0.5f);
        // The swept sphere sits at the centre of mass: keep it inside the shape's box, or a low
        // centre of mass (a car's) lets it reach the ground and snag the body at speed.
        float inner = std::min({-mn.x(), mx.x(), -mn.y(), mx.y(), -mn.z(), mx.z()});
        // For that box centred on its centre of mass the radius is min(0.4, 0.45) = 0.4. With the
        // centre only 0.2 above the bottom it shrinks to 0.18. A centre outside the box makes
        // inner negative, and the floor of 0.02 applies.
        body.setCcdSweptSphereRadius(std::max(0.02f, std::min(r * 0.8f, inner * 0.9f)));
    }
    if (e.gravity && !e.kinematic) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(gravity));
    } else {
        // The flag is needed besides the zero gravity: Bullet gives world gravity to dynamic
        // bodies without it when they are added, so the body would start to fall after AddToWorld.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    unsigned c = e.constraints;
    // A set bit gives 0, which cancels movement or turning on that axis; a clear bit gives 1 and
    // leaves it alone.
    auto on = [c](RigidbodyConstraints f) { return (c & unsigned(f)) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(on(RigidbodyConstraints::FreezePositionX),
                                   on(RigidbodyConstraints::FreezePositionY),
                                   on(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(on(RigidbodyConstraints::FreezeRotationX),
                                    on(RigidbodyConstraints::FreezeRotationY),
                                    on(RigidbodyConstraints::FreezeRotationZ)));
    // Bullet's setActivationState cannot leave DISABLE_DEACTIVATION, so a body that turns dynamic
    // again is forced to active. Otherwise it could never fall asleep.
    if (e.kinematic) body.setActivationState(DISABLE_DEACTIVATION);
    else if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    // Adding comes last because Bullet reads the flags, mass and shape at that moment.
    if (kinematicChanged || !wasIn) AddToWorld(e);
    body.activate(true);
}

Bounds PhysicsWorld::ColliderBounds(const Collider& c) const {
    Bounds b;
    const ColliderEntry* e = impl_->Find(&c);
    btVector3 mn, mx;
    // A collider with its own object is measured where Bullet has it. One that is part of a body
    // has no object, so its pose comes from the transform. One not yet built gives a zero-size box
    // at its position.
    if (e && e->object) {
        e->shape->getAabb(e->object->getWorldTransform(), mn, mx);
    } else if (e && e->owner && e->shape) {
        BodyEntry* be = impl_->Find(e->owner);
        const Transform& t = c.transform();
        Vec3 centre = t.Rotation() * (e->scale * c.ShapeCenter());
        e->shape->getAabb(ToBt(t.Position() + centre, t.Rotation()), mn, mx);
        (void)be;
    } else {
        b.min = b.max = c.transform().Position();
        return b;
    }
    b.min = FromBt(mn);
    b.max = FromBt(mx);
    return b;
}

}  // namespace eng
