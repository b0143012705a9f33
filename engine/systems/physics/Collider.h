#pragma once
// Collider: a shape on an object. Solid colliders under a Rigidbody (on its object or any child)
// join that body; the rest are static. A trigger collider never pushes anything: it reports
// enter, stay and exit to its own object's components, to its body's object, and to the other
// side's collider object and body object.
#include <array>
#include <memory>

#include "engine/base/Bounds.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RuntimeState.h"

class btCollisionShape;

namespace eng {

class PhysicsWorld;
class Rigidbody;

// What a collider's shape depends on; the world rebuilds the shape when it changes.
using ColliderShapeKey = std::array<float, 10>;

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider&) = default;
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool on);

    // The body this collider belongs to: the nearest enabled Rigidbody on its object or above.
    Rigidbody* AttachedRigidbody() const;
    GameObject& RootObject() const;
    // World-space box around the shape.
    Bounds GetBounds() const;

    void OnEnable() override;
    void OnDisable() override;

    // For the physics world: a shape centred on the collider's centre, at the given scale.
    virtual btCollisionShape* CreateShape(const Vec3& scale) const = 0;
    // The same shape, maybe shared with other colliders of equal geometry (triangle meshes,
    // whose search trees are costly to build).
    virtual std::shared_ptr<btCollisionShape> CreateSharedShape(const Vec3& scale) const;
    virtual ColliderShapeKey ShapeKey() const = 0;
    // Local offset of the shape's centre.
    virtual Vec3 ShapeCenter() const { return Vec3(0); }
    virtual bool IsConvex() const { return true; }
    PhysicsWorld* World() const { return world_; }
    // Settings edited through the fields are noticed within a few steps; this makes the next
    // step or query see them.
    void MarkShapeChanged();
    void DetachWorldInternal() { world_ = nullptr; }

protected:
    bool isTrigger_ = false;

private:
    RuntimeState<PhysicsWorld*> world_;  // a copy joins a world of its own when enabled
};

}  // namespace eng
