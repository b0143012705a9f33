#include "engine/systems/physics/BoxCollider.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/BulletMath.h"

namespace eng {

btCollisionShape* BoxCollider::CreateShape(const Vec3& scale) const {
    Vec3 half = glm::max(glm::abs(size * scale) * 0.5f, Vec3(1e-3f));
    auto* s = new btBoxShape(ToBt(half));
    // Thin boxes (road slabs) keep a margin that fits inside them.
    s->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return s;
}

void BoxCollider::Describe(ClassInfo<BoxCollider>& c) {
    c.Field("center", &BoxCollider::center);
    c.Field("size", &BoxCollider::size);
}

}  // namespace eng
