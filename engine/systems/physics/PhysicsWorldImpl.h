#pragma once
// The Bullet side of a PhysicsWorld (engine/systems/physics only): collision objects for every body,
// static collider and trigger, with a tag that maps Bullet's objects back to components.
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/systems/physics/BulletMath.h"
#include "engine/systems/physics/PhysicsWorld.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace eng {

class Collider;
class Rigidbody;
class WheelCollider;

// Collision groups: triggers meet bodies only; static things meet moving bodies only.
enum PhysicsGroup : int {
    kGroupStatic = 1,
    kGroupDynamic = 2,
    kGroupKinematic = 4,
    kGroupTriggerStatic = 8,   // trigger volumes on static objects
    kGroupTriggerMoving = 16,  // trigger volumes carried by a body
};

// userPointer of every collision object.
struct ObjectTag {
    Rigidbody* body = nullptr;
    unsigned serial = 0;
    Collider* single = nullptr;            // the object's only collider
    std::vector<Collider*> children;       // compound child index -> collider
    Collider* ColliderAt(int index) const {
        if (single) return single;
        if (index >= 0 && index < int(children.size())) return children[index];
        return children.empty() ? nullptr : children[0];
    }
};

inline ObjectTag* TagOf(const btCollisionObject* o) {
    return o ? static_cast<ObjectTag*>(o->getUserPointer()) : nullptr;
}

// Bullet multiplies the two sides' friction; this gives two ordinary surfaces a combined 0.6.
constexpr float kSurfaceFriction = 0.7745967f;

struct ColliderEntry {
    Collider* collider = nullptr;
    size_t slot = 0;                // index in PhysicsWorldImpl::colliders
    const Transform* xf = nullptr;  // the collider's object's transform, read every step
    unsigned serial = 0;
    Rigidbody* owner = nullptr;     // the body it joined (solid colliders only)
    Rigidbody* attached = nullptr;  // the body above it (triggers ride along)
    bool trigger = false;
    ColliderShapeKey key{};
    Vec3 scale{1};
    std::shared_ptr<btCollisionShape> shape;  // shared with equal triangle meshes
    // Static colliders and triggers are collision objects of their own.
    std::unique_ptr<btCollisionObject> object;
    ObjectTag tag;
    Vec3 lastPos{0};
    Quat lastRot{1, 0, 0, 0};
    Vec3 relPos{0};  // pose on the owner body's object when the body was built
    Quat relRot{1, 0, 0, 0};
    bool built = false;
};

struct BodyEntry {
    Rigidbody* rb = nullptr;
    size_t slot = 0;  // index in PhysicsWorldImpl::bodies
    unsigned serial = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> ownShape;  // a baked hull or an empty shape
    btCollisionShape* shape = nullptr;           // what the body uses
    std::vector<Collider*> children;
    ObjectTag tag;
    bool dirty = true;
    bool inWorld = false;
    bool holdOut = false;  // made, but kept out of Bullet's world until the next sync
    // Applied settings, to notice changes made through fields.
    float mass = -1;
    bool kinematic = false;
    bool gravity = true;
    unsigned constraints = 0;
    Vec3 com{0};
    btTransform written;  // the pose last exchanged with the Transform
    Vec3 preStepVelocity{0};
    std::vector<btTransform> kinematicHistory;  // a kinematic body's last poses, one per step
};

class WheelAction;

// Asks Bullet to smooth contacts on an object whose shape is a triangle mesh.
void MarkMeshContacts(btCollisionObject& obj);

// The scale of an object's shapes: the product of the local scales above it. Unlike the
// world matrix's column lengths it does not wobble in the last bits as bodies turn, so a
// turning body never looks rescaled.
inline Vec3 ScaleOf(const Transform& t) {
    Vec3 s(1);
    for (const Transform* p = &t; p; p = p->Parent()) s *= p->LocalScale();
    return glm::abs(s);
}

// The pose of `t` relative to its ancestor `top`, from the local poses (exact for an
// unchanged hierarchy, however the ancestor moves).
inline void RelativePose(const Transform& t, const Transform& top, Vec3& pos, Quat& rot) {
    pos = Vec3(0);
    rot = Quat(1, 0, 0, 0);
    for (const Transform* p = &t; p && p != &top; p = p->Parent()) {
        pos = p->LocalPosition() + p->LocalRotation() * (p->LocalScale() * pos);
        rot = p->LocalRotation() * rot;
    }
}


struct PairKey {
    unsigned a, b;  // serials: trigger (or first) side, other side
    bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
};

struct PhysicsWorldImpl {
    PhysicsWorldImpl();
    ~PhysicsWorldImpl();

    PhysicsWorld* owner = nullptr;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<WheelAction> wheelAction;

    // In the order they were registered. A removal leaves an empty slot, closed up at the next
    // sync (CloseGaps): erasing each alone would cost a shift of the list per removal, quadratic
    // when a level is taken down.
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    bool gaps = false;
    // Bodies removed since the colliders last looked: the colliders that were on them or rode
    // along are rebuilt (ForgetGoneBodies), in one walk however many bodies went.
    std::vector<const Rigidbody*> goneBodies;
    std::vector<WheelCollider*> wheels;
    std::unordered_map<const Rigidbody*, BodyEntry*> bodyOf;
    std::unordered_map<const Collider*, ColliderEntry*> colliderOf;
    std::unordered_map<unsigned, Collider*> colliderBySerial;
    unsigned nextSerial = 1;
    bool structureDirty = true;
    // Watching instead of polling: colliders on bodies are looked at every step, static ones
    // only when their transform reports a change (and their shape settings in turns).
    std::vector<ColliderEntry*> moving;   // on or under a body
    std::vector<ColliderEntry*> idle;     // static colliders and triggers
    std::unordered_map<const Transform*, std::vector<ColliderEntry*>> byTransform;
    std::vector<const Transform*> changed;  // watched transforms changed since the last step
    bool watchListsDirty = true;
    bool fullScan = true;  // the last sync looked at every collider: so does the next pre-step
    size_t pollCursor = 0;
    bool stepping = false;
    unsigned syncTurn = 0;  // inside Bullet's step: no structure changes
    long long steps = 0;
    Vec3 gravity{0, -9.81f, 0};

    // Touching pairs of the last step.
    std::set<PairKey> triggerPairs;
    std::set<PairKey> contactPairs;

    BodyEntry* Find(const Rigidbody* rb) const {
        auto it = bodyOf.find(rb);
        return it == bodyOf.end() ? nullptr : it->second;
    }
    ColliderEntry* Find(const Collider* c) const {
        auto it = colliderOf.find(c);
        return it == colliderOf.end() ? nullptr : it->second;
    }
    Rigidbody* OwnerOf(const Collider& c) const;
    // The registered colliders on `top`'s object and every object below it, oldest first.
    void CollidersBelow(const Transform& top, std::vector<ColliderEntry*>& out) const;
    void CloseGaps();
    void ForgetGoneBodies();
    void BuildBody(BodyEntry& e);
    void ApplySettings(BodyEntry& e);
    void RemoveFromWorld(BodyEntry& e);
    void AddToWorld(BodyEntry& e);
    void BuildColliderObject(ColliderEntry& e);
    void RebuildWatchLists();
    void Unwatch(ColliderEntry& e);
    // Brings one collider's shape, body membership and collision object up to date.
    void SyncCollider(ColliderEntry& e);
    void MoveCollider(ColliderEntry& e, std::vector<const Transform*>& moved);
    void DropColliderObject(ColliderEntry& e);
    static constexpr int kKinematicWindow = 5;  // steps: 0.1 s, six frames at 60 a second
    static constexpr float kKinematicJump = 3.0f;  // metres in one step (150 m/s)
    void SetKinematicVelocity(BodyEntry& e, float dt);
    void PreStep(float dt);
    void PostStep();
    void ReportContacts();
};

}  // namespace eng
