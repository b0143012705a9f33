#pragma once
// A sphere of `radius` around `center` (local space; scaled by the largest axis of the scale).
#include "engine/systems/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;

    btCollisionShape* CreateShape(const Vec3& scale) const override;
    ColliderShapeKey ShapeKey() const override {
        return {center.x, center.y, center.z, radius, 0, 0, 0, 0, 0, 1};
    }
    Vec3 ShapeCenter() const override { return center; }

    static void Describe(ClassInfo<SphereCollider>& c);
};

}  // namespace eng
