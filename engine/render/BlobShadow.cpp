/*
 * Finds the ground below an object through a replaceable probe, or assumes a fixed drop when none
 * is set.
 */
#include "engine/render/BlobShadow.h"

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

bool BlobShadow::Ground(Vec3& point, Vec3& normal, float& height) const {
    Vec3 from = transform().Position();
    if (Probe()) {
        // Starting half a unit higher catches ground level with the object; the reach grows
        // equally, so maxHeight still counts from the object.
        if (!Probe()(from + Vec3(0, 0.5f, 0), maxHeight + 0.5f, point, normal)) return false;
        height = std::max(0.0f, from.y - point.y);
        return true;
    }
    point = from - Vec3(0, fallbackDrop, 0);
    normal = {0, 1, 0};
    height = fallbackDrop;
    return true;
}

}  // namespace eng
