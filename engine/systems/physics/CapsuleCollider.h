#pragma once
// A capsule along a local axis (direction 0 = x, 1 = y, 2 = z); `height` includes both caps.
#include "engine/systems/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    btCollisionShape* CreateShape(const Vec3& scale) const override;
    ColliderShapeKey ShapeKey() const override {
        return {center.x, center.y, center.z, radius, height, float(direction), 0, 0, 0, 2};
    }
    Vec3 ShapeCenter() const override { return center; }

    static void Describe(ClassInfo<CapsuleCollider>& c);
};

}  // namespace eng
