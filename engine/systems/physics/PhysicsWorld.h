#pragma once
// PhysicsWorld: one Bullet world per scene (scene.System<PhysicsWorld>()). Each physics step it
// brings bodies and colliders up to date with their objects, damps velocities, runs exactly one
// fixed Bullet step (wheels run inside it, at its start), writes poses back, and then reports
// trigger enter/stay/exit (by diffing the touching pairs of this step against the last) and
// collision enter. A fresh world repeats a run bit for bit.
#include <memory>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Math.h"
#include "engine/systems/physics/Physics.h"
#include "engine/scene/SceneSystem.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Scene;
class WheelCollider;
struct PhysicsWorldImpl;

class PhysicsWorld : public SceneSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the object's scene (made on first use).
    static PhysicsWorld& Of(const GameObject& obj);

    void OnPhysicsStep(float dt) override { Step(dt); }
    void Step(float dt);
    long long StepCount() const;

    Vec3 Gravity() const;
    void SetGravity(const Vec3& g);

    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                 int layerMask = Physics::kAllLayers, bool hitTriggers = false,
                 const Rigidbody* ignoreBody = nullptr);
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                         int layerMask = Physics::kAllLayers, bool hitTriggers = false);

    // Registration, from the components' enable and disable hooks.
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddWheel(WheelCollider& w);
    void RemoveWheel(WheelCollider& w);
    // Applies changed body settings (mass, kinematic, gravity, constraints) now.
    void RefreshBody(Rigidbody& rb);
    // Brings shapes and bodies up to date with the components (also done by every step).
    void SyncStructure();
    // A collider's shape or trigger flag changed: look at everything before the next query.
    void MarkStructureDirty();
    Bounds ColliderBounds(const Collider& c) const;

    PhysicsWorldImpl& Impl() { return *impl_; }

private:
    std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace eng
