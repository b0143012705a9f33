/*
 * Finds the spot under an object where its shadow lies, with the ground's normal and the object's
 * height above it. A probe shared by all instances, when set, decides alone; otherwise a downward
 * physics ray is tried, and the fixed drop serves only where no collider could have been hit.
 */
#include "engine/runtime/BlobShadow.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneContext.h"
#include "engine/systems/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/systems/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {
BlobShadow::GroundProbe& Probe() {
    static BlobShadow::GroundProbe probe;
    return probe;
}
}  // namespace

void BlobShadow::SetGroundProbe(GroundProbe probe) { Probe() = std::move(probe); }
const BlobShadow::GroundProbe& BlobShadow::GetGroundProbe() { return Probe(); }

bool BlobShadow::HasAnyCollider() {
    // Scenes without colliders (tools, the demo) keep the fixed drop.
    if (!SceneContext::HasCurrent() || !SceneContext::Current().Scenes().Active()) return false;
    return !SceneContext::Current().Scenes().Active()->Running<Collider>().empty();
}

bool BlobShadow::Ground(Vec3& point, Vec3& normal, float& height) const {
    Vec3 from = transform().Position();
    if (Probe()) {
        // The search starts 0.5 above the origin, so ground slightly above it is still found;
        // height then clamps to 0. A miss here is final.
        if (!Probe()(from + Vec3(0, 0.5f, 0), maxHeight + 0.5f, point, normal)) return false;
        height = std::max(0.0f, from.y - point.y);
        return true;
    }
    // A ray straight down through the physics world, past the object's own colliders.
    Transform* root = const_cast<Transform&>(transform()).Root();
    Vec3 start = from + Vec3(0, 0.5f, 0);
    float left = maxHeight + 0.5f;
    for (int tries = 0; tries < 6 && left > 0; ++tries) {
        RaycastHit hit;
        if (!Physics::Raycast(start, {0, -1, 0}, hit, left)) break;
        Transform* hitRoot = hit.collider ? hit.collider->transform().Root() : nullptr;
        if (hitRoot != root) {
            point = hit.point;
            normal = hit.normal;
            height = std::max(0.0f, from.y - point.y);
            return true;
        }
        // Restarts 0.01 beyond the object's own surface so the same hit isn't repeated. From y =
        // 2.5 with 25.5 left, a hit at 0.5 gives y = 1.99 and 24.99 left.
        float step = hit.distance + 0.01f;
        start.y -= step;
        left -= step;
    }
    if (Physics::ActiveWorld() && HasAnyCollider()) return false;  // nothing below within reach
    point = from - Vec3(0, fallbackDrop, 0);
    normal = {0, 1, 0};
    // A drop of -0.3 puts the point 0.3 above the origin, with height 0.
    height = std::max(0.0f, fallbackDrop);
    return true;
}

void BlobShadow::Describe(ClassInfo<BlobShadow>& c) {
    c.Field("size", &BlobShadow::size);
    c.Field("strength", &BlobShadow::strength);
}

}  // namespace eng
