#pragma once
// Physics: queries on the active scene's physics world.
#include <limits>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class Collider;
class PhysicsWorld;
class Rigidbody;

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    int triangleIndex = -1;
};

class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // First hit along the ray (direction need not be unit length). Trigger volumes are skipped
    // unless hitTriggers; layerMask tests bit (1 << object layer).
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kAllLayers,
                        bool hitTriggers = false);
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                        int layerMask = kAllLayers, bool hitTriggers = false);
    // Colliders touching the sphere.
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                                int layerMask = kAllLayers, bool hitTriggers = false);
    // The active world's gravity; setting it also sets what new worlds start with.
    static Vec3 Gravity();
    static void SetGravity(const Vec3& g);
    static Vec3 DefaultGravity();
    // The active scene's world (made on first use); null without an engine or scene.
    static PhysicsWorld* ActiveWorld();
};

}  // namespace eng
