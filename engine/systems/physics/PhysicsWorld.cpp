#include "engine/systems/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/LeanDynamicsWorld.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/physics/PhysicsWorldImpl.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/physics/WheelCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

// Runs every wheel of the world inside Bullet's step. It runs at the start of the step (Bullet's
// pre-tick), before gravity and contacts are integrated, so the suspension's push and the
// weight cancel within the step: a parked car reads zero velocity, not the next step's push.
class WheelAction : public btActionInterface {
public:
    static constexpr int kStopIterations = 8;
    static constexpr int kFrictionIterations = 32;
    WheelAction(PhysicsWorld& w, PhysicsWorldImpl& impl) : world_(w), impl_(impl) {}
    void updateAction(btCollisionWorld*, btScalar dt) override {
        const size_t n = impl_.wheels.size();
        for (size_t i = 0; i < n; ++i) impl_.wheels[i]->SuspensionStepInternal(world_, dt);
        for (size_t i = 0; i < n; ++i) impl_.wheels[i]->ApplySuspensionInternal();
        // The bump stops of all wheels together, a few sequential-impulse rounds.
        for (int it = 0; it < kStopIterations; ++it)
            for (size_t i = 0; i < impl_.wheels.size(); ++i) impl_.wheels[i]->SolveBumpStopInternal();
        for (size_t i = 0; i < impl_.wheels.size(); ++i) impl_.wheels[i]->FinishSuspensionInternal(dt);
        // The tyres of all wheels together, order-free: in each round every tyre aims at the
        // same velocities, then each moves its share of the way (one over the tyres on its
        // body, so that together they do not overshoot).
        for (size_t i = 0; i < n; ++i) impl_.wheels[i]->BeginFrictionInternal(dt);
        std::vector<float> share(n, 1.0f);
        for (size_t i = 0; i < n; ++i) {
            if (!impl_.wheels[i]->TyreActiveInternal()) continue;
            int onBody = 0;
            for (size_t k = 0; k < n; ++k)
                if (impl_.wheels[k]->TyreActiveInternal() &&
                    impl_.wheels[k]->StepBodyInternal() == impl_.wheels[i]->StepBodyInternal())
                    ++onBody;
            share[i] = 1.0f / float(std::max(1, onBody));
        }
        for (int it = 0; it < kFrictionIterations; ++it) {
            for (size_t i = 0; i < n; ++i) impl_.wheels[i]->AimFrictionInternal();
            for (size_t i = 0; i < n; ++i) impl_.wheels[i]->ApplyFrictionInternal(share[i]);
        }
        for (size_t i = 0; i < n; ++i) impl_.wheels[i]->FinishFrictionInternal(dt);
    }
    void debugDraw(btIDebugDraw*) override {}
    static void PreTick(btDynamicsWorld* w, btScalar dt) {
        static_cast<WheelAction*>(w->getWorldUserInfo())->updateAction(w, dt);
    }

private:
    PhysicsWorld& world_;
    PhysicsWorldImpl& impl_;
};

namespace {

// Contacts against a triangle of a mesh take the mesh's surface normal where they touch an
// inner edge (one shared with a neighbouring triangle), instead of the edge's own.
bool SmoothMeshContact(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                       const btCollisionObjectWrapper* w1, int part1, int index1) {
    if (w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
    else if (w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(cp, w0, w1, part0, index0);
    return true;
}

}  // namespace

void MarkMeshContacts(btCollisionObject& obj) {
    if (obj.getCollisionShape() && obj.getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
        obj.setCollisionFlags(obj.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

PhysicsWorldImpl::PhysicsWorldImpl() : gravity(Physics::DefaultGravity()) {
    gContactAddedCallback = &SmoothMeshContact;
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<LeanDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    world->setGravity(ToBt(gravity));
    // Static objects get their bounds refreshed when they move, not every step.
    world->setForceUpdateAllAabbs(false);
    world->getDispatchInfo().m_useContinuous = true;
    world->getSolverInfo().m_splitImpulse = 1;
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    world->setInternalTickCallback(nullptr, nullptr, true);
    for (auto& b : bodies)
        if (b && b->body && b->inWorld) world->removeRigidBody(b->body.get());
    for (auto& c : colliders)
        if (c && c->object) world->removeCollisionObject(c->object.get());
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>()) {
    impl_->owner = this;
    impl_->wheelAction = std::make_unique<WheelAction>(*this, *impl_);
    impl_->world->setInternalTickCallback(&WheelAction::PreTick, impl_->wheelAction.get(), true);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world (persistent objects) forget it.
    for (auto& b : impl_->bodies)
        if (b) b->rb->SetBodyInternal(nullptr, nullptr);
    for (auto& c : impl_->colliders)
        if (c) c->collider->DetachWorldInternal();
    for (auto* w : impl_->wheels) w->DetachWorldInternal();
}

PhysicsWorld& PhysicsWorld::Of(const GameObject& obj) { return obj.GetScene()->System<PhysicsWorld>(); }

long long PhysicsWorld::StepCount() const { return impl_->steps; }
Vec3 PhysicsWorld::Gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(const Vec3& g) {
    impl_->gravity = g;
    impl_->world->setGravity(ToBt(g));
    for (auto& b : impl_->bodies)
        if (b && b->body && !b->kinematic) {
            b->body->setGravity(b->gravity ? ToBt(g) : btVector3(0, 0, 0));
            b->body->activate();
        }
}

// --- Registration ---

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (impl_->Find(&rb)) return;
    auto e = std::make_unique<BodyEntry>();
    e->rb = &rb;
    e->serial = impl_->nextSerial++;
    e->tag.body = &rb;
    impl_->bodyOf[&rb] = e.get();
    BodyEntry& added = *e;
    e->slot = impl_->bodies.size();
    impl_->bodies.push_back(std::move(e));
    impl_->structureDirty = true;
    // Colliders left by removed bodies are marked for rebuilding before any is looked at (one
    // on a body made where a removed one lived needs it too).
    impl_->ForgetGoneBodies();
    // Only the colliders at and below the body can join it (static until now, or parts of a
    // body above): they are looked at now and the bodies they leave or join are rebuilt, so the
    // body is ready at once. Every other collider keeps what it has; the next step's scan looks
    // at all of them once. Looking at every collider here made a level's build grow with the
    // square of its objects.
    std::vector<ColliderEntry*> below;
    impl_->CollidersBelow(rb.transform(), below);
    std::vector<BodyEntry*> touched{&added};
    for (ColliderEntry* c : below) {
        if (c->owner)
            if (BodyEntry* b = impl_->Find(c->owner)) touched.push_back(b);
        impl_->SyncCollider(*c);
    }
    // A body whose colliders are not registered yet (they are enabled after it, as the
    // children of a new copy are) is made now but joins Bullet's world only at the next sync,
    // with its colliders: taking it out of the world again costs a walk over all of it.
    added.holdOut = below.empty();
    for (BodyEntry* b : touched)
        if (b->dirty || !b->body) impl_->BuildBody(*b);
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    BodyEntry* e = impl_->Find(&rb);
    if (!e) return;
    impl_->RemoveFromWorld(*e);
    impl_->bodyOf.erase(&rb);
    rb.SetBodyInternal(nullptr, nullptr);
    impl_->goneBodies.push_back(&rb);
    impl_->bodies[e->slot].reset();
    impl_->gaps = true;
    impl_->structureDirty = true;
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (impl_->Find(&c)) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &c;
    e->xf = &c.transform();
    e->serial = impl_->nextSerial++;
    impl_->colliderOf[&c] = e.get();
    impl_->colliderBySerial[e->serial] = &c;
    e->slot = impl_->colliders.size();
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
            impl_->RemoveFromWorld(*b);
            b->compound.reset();
            b->shape = nullptr;
            b->dirty = true;
        }
    impl_->DropColliderObject(*e);
    impl_->Unwatch(*e);
    impl_->colliderOf.erase(&c);
    impl_->colliderBySerial.erase(e->serial);
    impl_->colliders[e->slot].reset();
    impl_->gaps = true;
    impl_->structureDirty = true;
}

void PhysicsWorld::AddWheel(WheelCollider& w) {
    if (std::find(impl_->wheels.begin(), impl_->wheels.end(), &w) == impl_->wheels.end())
        impl_->wheels.push_back(&w);
}

void PhysicsWorld::RemoveWheel(WheelCollider& w) {
    auto& v = impl_->wheels;
    v.erase(std::remove(v.begin(), v.end(), &w), v.end());
}

void PhysicsWorld::MarkStructureDirty() { impl_->structureDirty = true; }

void PhysicsWorld::RefreshBody(Rigidbody& rb) {
    if (BodyEntry* e = impl_->Find(&rb)) {
        if (e->dirty || !e->body) impl_->BuildBody(*e);
        else impl_->ApplySettings(*e);
    }
}

// --- Structure ---

void PhysicsWorldImpl::CloseGaps() {
    if (!gaps) return;
    gaps = false;
    auto close = [](auto& v) {
        v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
        for (size_t i = 0; i < v.size(); ++i) v[i]->slot = i;
    };
    close(bodies);
    close(colliders);
}

void PhysicsWorldImpl::ForgetGoneBodies() {
    if (goneBodies.empty()) return;
    std::sort(goneBodies.begin(), goneBodies.end());
    auto gone = [&](const Rigidbody* rb) {
        return rb && std::binary_search(goneBodies.begin(), goneBodies.end(), rb);
    };
    for (auto& c : colliders)
        if (c && (gone(c->owner) || gone(c->attached))) c->built = false;
    goneBodies.clear();
}

void PhysicsWorldImpl::CollidersBelow(const Transform& top, std::vector<ColliderEntry*>& out) const {
    std::vector<const Transform*> open{&top};
    while (!open.empty()) {
        const Transform* t = open.back();
        open.pop_back();
        for (auto& comp : t->gameObject().Components())
            if (auto* c = dynamic_cast<const Collider*>(comp.get()))
                if (ColliderEntry* e = Find(c)) out.push_back(e);
        for (const Transform* child : t->Children()) open.push_back(child);
    }
    // In the order they were added, as a walk over every collider would give them.
    std::sort(out.begin(), out.end(), [](const ColliderEntry* a, const ColliderEntry* b) { return a->serial < b->serial; });
}

Rigidbody* PhysicsWorldImpl::OwnerOf(const Collider& c) const {
    for (const Transform* t = &c.gameObject().transform(); t; t = t->Parent())
        for (auto& comp : t->gameObject().Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()))
                if (bodyOf.count(rb)) return rb;
    return nullptr;
}

void PhysicsWorld::SyncStructure() {
    auto& im = *impl_;
    ++im.syncTurn;
    im.CloseGaps();
    im.ForgetGoneBodies();
    im.fullScan = im.structureDirty;
    if (im.structureDirty) {
        // After registrations every collider's place in the hierarchy is looked at again.
        for (size_t i = 0; i < im.colliders.size(); ++i) im.SyncCollider(*im.colliders[i]);
    } else {
        // Otherwise: colliders on bodies, static ones that moved, and the shape settings of
        // the idle static ones in turns, a sixteenth each step.
        auto settingsChanged = [](ColliderEntry& e) {
            return e.trigger != e.collider->IsTrigger() || !(e.key == e.collider->ShapeKey());
        };
        for (size_t i = 0; i < im.moving.size(); ++i) {
            ColliderEntry& e = *im.moving[i];
            if (e.xf->HasChanged() || settingsChanged(e)) im.SyncCollider(e);
        }
        for (size_t i = 0; i < im.changed.size(); ++i) {
            auto it = im.byTransform.find(im.changed[i]);
            if (it == im.byTransform.end()) continue;
            for (ColliderEntry* e : it->second)
                if (!e->owner && !e->attached) im.SyncCollider(*e);
        }
        size_t slice = (im.idle.size() + 15) / 16;
        for (size_t k = 0; k < slice && !im.idle.empty(); ++k) {
            ColliderEntry& e = *im.idle[(im.pollCursor + k) % im.idle.size()];
            if (settingsChanged(e)) im.SyncCollider(e);
        }
        if (!im.idle.empty()) im.pollCursor = (im.pollCursor + slice) % im.idle.size();
    }
    if (im.watchListsDirty) im.RebuildWatchLists();
    for (auto& b : im.bodies) {
        Rigidbody& rb = *b->rb;
        if (b->holdOut) {
            b->holdOut = false;
            b->dirty = true;
        }
        if (b->body && !b->dirty && b->com != rb.CenterOfMass()) b->dirty = true;
        if (b->dirty || !b->body) im.BuildBody(*b);
        else if (b->mass != rb.Mass() || b->kinematic != rb.IsKinematic() ||
                 b->gravity != rb.UseGravity() || b->constraints != unsigned(rb.Constraints()))
            im.ApplySettings(*b);
    }
    im.structureDirty = false;
}

void PhysicsWorldImpl::SyncCollider(ColliderEntry& e) {
    Collider& c = *e.collider;
    bool trigger = c.IsTrigger();
    ColliderShapeKey key = c.ShapeKey();
    Rigidbody* attached = OwnerOf(c);
    Rigidbody* owner = trigger ? nullptr : attached;
    Vec3 scale = ScaleOf(c.transform());
    if (e.built && e.owner == owner && e.attached == attached && e.trigger == trigger &&
        e.key == key && e.scale == scale) {
        // A solid collider that moved on its body reshapes the body.
        if (owner) {
            Vec3 p;
            Quat q;
            RelativePose(c.transform(), owner->transform(), p, q);
            if (p != e.relPos || q != e.relRot)
                if (BodyEntry* b = Find(owner)) {
                    RemoveFromWorld(*b);
                    b->compound.reset();
                    b->shape = nullptr;
                    b->dirty = true;
                }
        }
        return;
    }
    // Bodies that lose or gain this collider rebuild.
    for (Rigidbody* rb : {e.owner, owner})
        if (rb)
            if (BodyEntry* b = Find(rb)) {
                RemoveFromWorld(*b);
                b->compound.reset();
                b->shape = nullptr;
                b->dirty = true;
            }
    DropColliderObject(e);
    e.owner = owner;
    e.attached = attached;
    e.trigger = trigger;
    e.key = key;
    e.scale = scale;
    e.shape = c.CreateSharedShape(scale);
    e.built = true;
    if (!owner) BuildColliderObject(e);
    watchListsDirty = true;
}

void PhysicsWorldImpl::RebuildWatchLists() {
    watchListsDirty = false;
    moving.clear();
    idle.clear();
    byTransform.clear();
    for (auto& cp : colliders) {
        ColliderEntry& e = *cp;
        (e.owner || e.attached ? moving : idle).push_back(&e);
        byTransform[e.xf].push_back(&e);
    }
    // Transforms that lost their last collider since the lists were made leave the queue.
    changed.erase(std::remove_if(changed.begin(), changed.end(), [&](const Transform* t) { return !byTransform.count(t); }),
                  changed.end());
    for (auto& cp : colliders) {
        ColliderEntry& e = *cp;
        e.xf->SetChangeQueue(&changed);
        // The queue hears of changes after a ClearChanged only: a transform that is changed
        // already (new, or moved while unwatched) joins it now, or it would never be cleared by
        // a step and its later moves would go unseen (a query's sync can take the full scan).
        if (e.xf->HasChanged()) changed.push_back(e.xf);
    }
    pollCursor = 0;
}

void PhysicsWorldImpl::Unwatch(ColliderEntry& e) {
    // The transform may be gone before the next step: it stops reporting to this world, and no
    // list that is read through points at it.
    auto it = byTransform.find(e.xf);
    if (it != byTransform.end()) {
        auto& v = it->second;
        v.erase(std::remove(v.begin(), v.end(), &e), v.end());
        if (v.empty()) byTransform.erase(it);
    }
    if (!byTransform.count(e.xf)) e.xf->SetChangeQueue(nullptr);
    // The other lists are not read again before they are rebuilt (a removal makes the next sync
    // a full one, and that sync rebuilds them), so nothing searches them per removal: `moving`
    // and `idle` are emptied now, and `changed` loses the transforms no longer watched when it
    // is rebuilt (until then it is only looked up, never read through).
    moving.clear();
    idle.clear();
    watchListsDirty = true;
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
    e.object->setUserPointer(&e.tag);
    e.lastPos = pos;
    e.lastRot = rot;
    int group, mask;
    if (e.trigger) {
        int flags = btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (e.attached) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            group = kGroupTriggerMoving;
            mask = kGroupDynamic | kGroupKinematic | kGroupStatic;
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
        MarkMeshContacts(*e.object);
        e.object->setActivationState(ISLAND_SLEEPING);
        group = kGroupStatic;
        mask = kGroupDynamic | kGroupTriggerMoving;
    }
    world->addCollisionObject(e.object.get(), group, mask);
}

Bounds PhysicsWorld::ColliderBounds(const Collider& c) const {
    Bounds b;
    const ColliderEntry* e = impl_->Find(&c);
    btVector3 mn, mx;
    if (e && e->object) {
        e->shape->getAabb(e->object->getWorldTransform(), mn, mx);
    } else if (e && e->owner && e->shape) {
        const Transform& t = c.transform();
        Vec3 centre = t.Rotation() * (e->scale * c.ShapeCenter());
        e->shape->getAabb(ToBt(t.Position() + centre, t.Rotation()), mn, mx);
    } else {
        b.min = b.max = c.transform().Position();
        return b;
    }
    b.min = FromBt(mn);
    b.max = FromBt(mx);
    return b;
}

}  // namespace eng
