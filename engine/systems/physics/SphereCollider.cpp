/*
 * Builds a Bullet sphere from a collider's radius and scale.
 */
#include "engine/systems/physics/SphereCollider.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/BulletMath.h"

namespace eng {

btCollisionShape* SphereCollider::CreateShape(const Vec3& scale) const {
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    // Scale (1, -3, 2) turns radius 0.5 into 1.5; the floor keeps a zero scale from giving an
    // empty sphere.
    return new btSphereShape(std::max(radius * s, 1e-3f));
}

void SphereCollider::Describe(ClassInfo<SphereCollider>& c) {
    c.Field("center", &SphereCollider::center);
    c.Field("radius", &SphereCollider::radius);
}

}  // namespace eng
