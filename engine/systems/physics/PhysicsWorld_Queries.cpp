// PhysicsWorld: ray casts and overlap tests, and the static Physics front for the active scene.
#include <algorithm>

#include "engine/scene/SceneContext.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/physics/Physics.h"
#include "engine/systems/physics/PhysicsWorld.h"
#include "engine/systems/physics/PhysicsWorldImpl.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

// Answers ray casts and sphere overlaps against the Bullet world, and routes the static Physics
// calls to the active scene's world. A query brings changed structure up to date, then runs a
// Bullet test whose callback filters twice: needsCollision drops whole objects, and
// addSingleResult checks the layer once the collider is known. The ObjectTag turns Bullet's index
// back into a Collider. Without an active world the static calls give no hit, an empty list or the
// stored gravity.
bool LayerPasses(const Collider* c, int mask) {
    if (mask == Physics::kAllLayers || !c) return true;
    int layer = c->gameObject().Layer();
    // A layer outside 0 to 31 has no bit, so it passes only with kAllLayers. Layer 3 tests bit
    // value 8.
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to)
        : btCollisionWorld::ClosestRayResultCallback(from, to) {}
    int layerMask = Physics::kAllLayers;
    bool hitTriggers = false;
    const btCollisionObject* ignore = nullptr;
    Collider* collider = nullptr;
    int triangle = -1;

    // Replaces Bullet's own group and mask test, so the tag, the trigger flag and the ignored body
    // alone decide which objects are tried.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == ignore || !TagOf(o)) return false;
        if (!hitTriggers && !o->hasContactResponse()) return false;
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ObjectTag* tag = TagOf(r.m_collisionObject);
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = tag->ColliderAt(index);
        // Returning the unchanged fraction rejects the hit without shortening the ray, so a
        // collider behind a filtered one can still be found.
        if (!LayerPasses(c, layerMask)) return m_closestHitFraction;
        collider = c;
        // The index is a triangle number only when the object has one collider; in a compound it
        // selects the child.
        triangle = tag->single ? index : -1;
        return btCollisionWorld::ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    int layerMask = Physics::kAllLayers;
    bool hitTriggers = false;
    const btCollisionObject* self = nullptr;
    std::vector<Collider*> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!TagOf(o)) return false;
        return hitTriggers || o->hasContactResponse();
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // A positive distance is a gap: Bullet can report points of shapes that are close but do
        // not touch.
        if (cp.getDistance() > 0) return 0;
        // The probe may come as either side, so the other object and its index are picked by
        // comparing with self.
        bool firstIsSelf = w0->getCollisionObject() == self;
        const btCollisionObject* other = firstIsSelf ? w1->getCollisionObject() : w0->getCollisionObject();
        int index = firstIsSelf ? i1 : i0;
        ObjectTag* tag = TagOf(other);
        if (!tag) return 0;
        Collider* c = tag->ColliderAt(index);
        // One collider can give several contact points, so it is added only the first time.
        if (c && LayerPasses(c, layerMask) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
};

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                           float maxDistance, int layerMask, bool hitTriggers,
                           const Rigidbody* ignoreBody) {
    // A cast made from inside Bullet's step must not rebuild bodies the solver is using, so it
    // takes the structure as it stands.
    if (impl_->structureDirty && !impl_->stepping) SyncStructure();
    float len = glm::length(direction);
    // Written as a negated test so that a NaN distance is turned away too.
    if (len <= 0 || !(maxDistance > 0)) return false;
    Vec3 dir = direction / len;
    // Bullet needs a finite end point, so an infinite ray ends at 1e6. The hit fraction is of this
    // length: 0.25 of 40 gives a distance of 10.
    float dist = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * dist);
    RayCallback cb(from, to);
    cb.layerMask = layerMask;
    cb.hitTriggers = hitTriggers;
    if (ignoreBody)
        if (BodyEntry* e = impl_->Find(ignoreBody)) cb.ignore = e->body.get();
    impl_->world->rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = glm::normalize(FromBt(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * dist;
    hit.collider = cb.collider;
    hit.rigidbody = cb.collider ? cb.collider->AttachedRigidbody() : nullptr;
    hit.triangleIndex = cb.triangle;
    // Triangle meshes answer with the smoothed normal, on the side the ray came from.
    if (auto* mc = dynamic_cast<MeshCollider*>(cb.collider); mc && !mc->IsConvex() && cb.triangle >= 0) {
        const btTransform& xf = cb.m_collisionObject->getWorldTransform();
        ColliderEntry* ce = impl_->Find(mc);
        Vec3 scale = ce ? ce->scale : Vec3(1);
        // Dividing by the scale takes the point back to the mesh's own units. The normal is
        // divided as well, because normals follow the inverse scale: with scale (2, 1, 1), (0.7,
        // 0.7, 0) becomes (0.35, 0.7, 0) before it is normalised. The floor avoids a division by
        // zero on a flattened axis.
        Vec3 local = FromBt(xf.invXform(cb.m_hitPointWorld)) / glm::max(scale, Vec3(1e-6f));
        Vec3 n = mc->SmoothNormal(cb.triangle, local) / glm::max(scale, Vec3(1e-6f));
        n = glm::normalize(FromBt(xf.getBasis() * ToBt(n)));
        if (glm::dot(n, hit.normal) < 0) n = -n;
        // A zero-length normal turns into NaN when normalised; the face normal then stays.
        if (std::isfinite(n.x)) hit.normal = n;
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, int layerMask,
                                                   bool hitTriggers) {
    if (impl_->structureDirty) SyncStructure();
    // The floor turns a zero or negative radius into a tiny valid sphere.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe lives only for this call and is never added to the world; contactTest checks it
    // against the objects there.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback cb;
    cb.layerMask = layerMask;
    cb.hitTriggers = hitTriggers;
    cb.self = &probe;
    impl_->world->contactTest(&probe, cb);
    return cb.found;
}

// --- Physics (static front) ---

namespace {
Vec3& GravityForNewWorlds() {
    static Vec3 g{0, -9.81f, 0};
    return g;
}
}  // namespace

Vec3 Physics::DefaultGravity() { return GravityForNewWorlds(); }

PhysicsWorld* Physics::ActiveWorld() {
    // Physics tests step worlds of their own with no engine: then there is no active world.
    if (!SceneContext::HasCurrent()) return nullptr;
    Scene* s = SceneContext::Current().Scenes().Active();
    return s ? &s->System<PhysicsWorld>() : nullptr;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, bool hitTriggers) {
    PhysicsWorld* w = ActiveWorld();
    return w && w->Raycast(origin, direction, hit, maxDistance, layerMask, hitTriggers);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                      bool hitTriggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, int layerMask,
                                              bool hitTriggers) {
    PhysicsWorld* w = ActiveWorld();
    return w ? w->OverlapSphere(center, radius, layerMask, hitTriggers) : std::vector<Collider*>{};
}

Vec3 Physics::Gravity() {
    PhysicsWorld* w = ActiveWorld();
    return w ? w->Gravity() : GravityForNewWorlds();
}

// The value is stored even with no active world, where Gravity() then returns it. Worlds other
// than the active one are not touched here.
void Physics::SetGravity(const Vec3& g) {
    GravityForNewWorlds() = g;
    if (PhysicsWorld* w = ActiveWorld()) w->SetGravity(g);
}

}  // namespace eng
