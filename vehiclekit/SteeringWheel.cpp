/*
 * Turns pointer movement into a clamped wheel angle. PointerDown claims the wheel for one pointer
 * id, PointerMove adds up the angle steps of that id alone, and PointerUp frees it. OnUpdate then
 * unwinds a free wheel and places the marker from the same angle.
 */
#include "vehiclekit/SteeringWheel.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/RectTransform.h"

namespace vk {

namespace math = eng::math;

namespace {
float PointerAngle(const eng::Vec2& p, const eng::Vec2& c) {
    return std::atan2(p.y - c.y, p.x - c.x) * math::kRad2Deg;
}
}  // namespace

void SteeringWheel::PointerDown(int id, const eng::Vec2& pos, const eng::Vec2& centre) {
    // The first pointer keeps the wheel; a second finger is ignored until it is released.
    if (!responds || pointer_ >= 0) return;
    pointer_ = id;
    lastPointerAngle_ = PointerAngle(pos, centre);
}

void SteeringWheel::PointerMove(int id, const eng::Vec2& pos, const eng::Vec2& centre) {
    if (id != pointer_) return;
    // DeltaAngle takes the short way round, so crossing from 179 to -179 degrees adds 2, not -358.
    const float a = PointerAngle(pos, centre);
    // Screen y is up, so a sweep anticlockwise is a positive angle: a turn to the left.
    angle_ = math::Clamp(angle_ + math::DeltaAngle(lastPointerAngle_, a), -maxAngle, maxAngle);
    // Stored even when the angle is clamped, so reversing at full lock turns the wheel back at
    // once.
    lastPointerAngle_ = a;
}

void SteeringWheel::PointerUp(int id) {
    if (id == pointer_) pointer_ = -1;
}

eng::Vec2 SteeringWheel::ScreenCentre() const {
    auto* rt = GetComponent<eng::RectTransform>();
    return rt ? rt->ScreenRect().Center() : eng::Vec2(0);
}

void SteeringWheel::OnPointerDown(const eng::PointerEventData& e) {
    PointerDown(e.pointerId, e.position, ScreenCentre());
}

void SteeringWheel::OnDrag(const eng::PointerEventData& e) { PointerMove(e.pointerId, e.position, ScreenCentre()); }

void SteeringWheel::OnUpdate() {
    if (!responds) pointer_ = -1;
    if (pointer_ < 0) angle_ = math::MoveTowards(angle_, 0, returnSpeed * eng::Time::UnscaledDeltaTime());
    if (marker) {
        const float a = angle_ * math::kDeg2Rad;
        // Angle 0 puts the marker at the top; 90 degrees puts it at the far left.
        marker->anchoredPosition = {-std::sin(a) * markerRadius, std::cos(a) * markerRadius};
    }
}

void SteeringWheel::Describe(eng::ClassInfo<SteeringWheel>& c) {
    c.Field("maxAngle", &SteeringWheel::maxAngle);
    c.Field("responds", &SteeringWheel::responds);
    c.Property("value", [](const SteeringWheel& w) { return w.Value(); });
}

}  // namespace vk
