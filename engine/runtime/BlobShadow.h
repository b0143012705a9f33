#pragma once
// BlobShadow: a soft dark spot on the ground under an object (cars), so jumps read. The ground
// is found by a ray down through the physics world that skips the object's own colliders (or by
// a ground probe set in its place); in a scene without colliders the spot lies `fallbackDrop`
// below the object (above it when negative: a car whose origin lies under the floor its tyres
// stand on). The spot fades and grows with height.
#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class BlobShadow : public Component {
public:
    Vec2 size{2.2f, 4.2f};     // width, length on the ground
    float strength = 0.55f;    // darkness on the ground
    float maxHeight = 25;      // no shadow above this height
    float fallbackDrop = 0.5f;

    // from, down distance -> hit point and normal; false when nothing is below.
    using GroundProbe = std::function<bool(const Vec3& from, float maxDistance, Vec3& point, Vec3& normal)>;
    static void SetGroundProbe(GroundProbe probe);
    static const GroundProbe& GetGroundProbe();

    // Where the spot lies now (false: no ground within reach).
    bool Ground(Vec3& point, Vec3& normal, float& height) const;

    static void Describe(ClassInfo<BlobShadow>& c);

private:
    static bool HasAnyCollider();
};

}  // namespace eng
