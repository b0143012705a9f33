/*
 * Answers route questions by index from points_, a cached list of waypoint references. Refresh
 * rebuilds the cache from the children and AddWaypoint extends it, while the other queries only
 * read it. At returns null for a bad index, and PositionOf and TargetSpeedOf turn that null into
 * fallback values.
 */
#include "vehiclekit/WaypointContainer.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vk {

void WaypointContainer::Refresh() {
    points_.clear();
    // Children without a Waypoint are skipped, so a waypoint's index can differ from its child
    // number.
    for (auto* child : transform().Children())
        if (auto* w = child->gameObject().GetComponent<Waypoint>()) points_.emplace_back(w);
}

Waypoint* WaypointContainer::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return points_[index].Get();
}

eng::Vec3 WaypointContainer::PositionOf(int index) const {
    auto* w = At(index);
    // Without a waypoint, the container's own position stands in.
    return w ? w->transform().Position() : transform().Position();
}

float WaypointContainer::TargetSpeedOf(int index) const {
    auto* w = At(index);
    return w ? w->targetSpeed : 0.0f;
}

int WaypointContainer::Next(int index) const {
    if (Count() == 0) return 0;
    // With four points, Next(3) gives 0 on a closed route and 3 on an open one.
    if (index + 1 < Count()) return index + 1;
    return closed ? 0 : Count() - 1;
}

int WaypointContainer::Previous(int index) const {
    if (Count() == 0) return 0;
    if (index > 0) return index - 1;
    return closed ? Count() - 1 : 0;
}

Waypoint* WaypointContainer::AddWaypoint(const eng::Vec3& position, float targetSpeed) {
    auto* scene = gameObject().GetScene();
    auto* obj = scene->CreateObject("Waypoint" + std::to_string(transform().ChildCount()), &transform());
    obj->transform().SetPosition(position);
    auto* w = obj->AddComponent<Waypoint>();
    w->targetSpeed = targetSpeed;
    // Appended directly, so the new point is usable without a Refresh.
    points_.emplace_back(w);
    return w;
}

int WaypointContainer::Nearest(const eng::Vec3& position) const {
    // An empty route also returns 0, so check Count before using the result.
    int best = 0;
    float bestD = 1e30f;
    for (int i = 0; i < Count(); ++i) {
        float d = glm::length(PositionOf(i) - position);
        if (d < bestD) { bestD = d; best = i; }
    }
    return best;
}

float WaypointContainer::TurnAngleAt(int index) const {
    if (Count() < 3) return 0;
    // The ends of an open route lack a neighbour on one side, so no turn is measured there.
    if (!closed && (index <= 0 || index >= Count() - 1)) return 0;
    eng::Vec3 a = PositionOf(index) - PositionOf(Previous(index));
    eng::Vec3 b = PositionOf(Next(index)) - PositionOf(index);
    // Height is dropped so that slopes don't count as turns.
    a.y = b.y = 0;
    if (glm::length(a) < 1e-4f || glm::length(b) < 1e-4f) return 0;
    return eng::math::Angle(a, b);
}

void WaypointContainer::Describe(eng::ClassInfo<WaypointContainer>& c) {
    c.Field("closed", &WaypointContainer::closed);
    c.Property("count", [](const WaypointContainer& w) { return w.Count(); });
}

}  // namespace vk
