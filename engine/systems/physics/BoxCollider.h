#pragma once
// A box of `size` around `center` (both in the object's local space).
#include "engine/systems/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};

    btCollisionShape* CreateShape(const Vec3& scale) const override;
    ColliderShapeKey ShapeKey() const override {
        return {center.x, center.y, center.z, size.x, size.y, size.z, 0, 0, 0, 0};
    }
    Vec3 ShapeCenter() const override { return center; }

    static void Describe(ClassInfo<BoxCollider>& c);
};

}  // namespace eng
