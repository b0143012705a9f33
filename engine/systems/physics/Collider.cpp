/*
 * Ties a collider to the physics world of its object: enabling adds it, disabling or destroying
 * removes it. A null world_ means it is in no world, and the methods that need one test for that.
 */
#include "engine/systems/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/systems/physics/PhysicsWorld.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

Collider::~Collider() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::OnEnable() {
    if (!gameObject().GetScene()) return;
    world_ = &PhysicsWorld::Of(gameObject());
    world_->AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
    world_ = nullptr;
}

void Collider::SetTrigger(bool on) {
    isTrigger_ = on;
    MarkShapeChanged();
}

void Collider::MarkShapeChanged() {
    // Only flags the world, so several changes in a row cost no rebuild here.
    if (world_) world_->MarkStructureDirty();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Walks from the collider's own object to the root. Disabled bodies and those in no world are
    // passed over, so a parent's body can still be found.
    for (const Transform* t = &gameObject().transform(); t; t = t->Parent())
        for (auto* rb : t->gameObject().GetComponents<Rigidbody>())
            if (rb->enabled() && rb->World()) return rb;
    return nullptr;
}

GameObject& Collider::RootObject() const { return gameObject().transform().Root()->gameObject(); }

Bounds Collider::GetBounds() const {
    if (world_) return world_->ColliderBounds(*this);
    // Outside a world the box has zero size, at the object's position.
    Bounds b;
    b.min = b.max = gameObject().transform().Position();
    return b;
}

std::shared_ptr<btCollisionShape> Collider::CreateSharedShape(const Vec3& scale) const {
    return std::shared_ptr<btCollisionShape>(CreateShape(scale));
}

}  // namespace eng
