/*
 * Builds a Bullet capsule along the chosen local axis from the scaled radius and height.
 */
#include "engine/systems/physics/CapsuleCollider.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/BulletMath.h"

namespace eng {

btCollisionShape* CapsuleCollider::CreateShape(const Vec3& scale) const {
    // An out-of-range direction falls back to y.
    int axis = direction < 0 || direction > 2 ? 1 : direction;
    Vec3 s = glm::abs(scale);
    float along = s[axis];
    // A capsule's cross-section is round, so the larger of the two sideways scales applies.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::max(radius * across, 1e-3f);
    // Bullet's height leaves out the caps: height 2 and radius 0.5 give 1. Too short a height
    // gives 0, a sphere.
    float cyl = std::max(height * along - 2 * r, 0.0f);
    if (axis == 0) return new btCapsuleShapeX(r, cyl);
    if (axis == 2) return new btCapsuleShapeZ(r, cyl);
    return new btCapsuleShape(r, cyl);
}

void CapsuleCollider::Describe(ClassInfo<CapsuleCollider>& c) {
    c.Field("center", &CapsuleCollider::center);
    c.Field("radius", &CapsuleCollider::radius);
    c.Field("height", &CapsuleCollider::height);
    c.Field("direction", &CapsuleCollider::direction);
}

}  // namespace eng
