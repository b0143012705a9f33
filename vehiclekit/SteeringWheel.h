#pragma once
// The draggable steering wheel: a pointer that goes down on it turns it by the angle it sweeps
// around the wheel's centre, up to `maxAngle` either way; let go, it springs back to the middle.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/systems/ui/PointerHandler.h"
#include "engine/systems/ui/RectTransform.h"

namespace vk {

class SteeringWheel : public eng::Component, public eng::PointerHandler {
public:
    // A mark on the rim that travels round with the wheel's turn (the widgets do not rotate).
    eng::Ref<eng::RectTransform> marker;
    float markerRadius = 105;
    float maxAngle = 200;       // degrees of wheel turn for full lock
    float returnSpeed = 540;    // degrees per second back to the middle once released
    bool responds = true;

    // -1 (full left) .. 1 (full right).
    float Value() const { return -angle_ / maxAngle; }
    float Angle() const { return angle_; }  // degrees, positive = turned anticlockwise (left)
    bool Held() const { return pointer_ >= 0; }

    // Pointer events in screen pixels; `centre` is the wheel's centre on screen.
    void PointerDown(int pointerId, const eng::Vec2& position, const eng::Vec2& centre);
    void PointerMove(int pointerId, const eng::Vec2& position, const eng::Vec2& centre);
    void PointerUp(int pointerId);
    bool HeldBy(int pointerId) const { return pointer_ == pointerId; }

    // From the event system; the centre is the wheel's rectangle's centre on screen.
    bool WantsDrag() const override { return true; }
    void OnPointerDown(const eng::PointerEventData& e) override;
    void OnDrag(const eng::PointerEventData& e) override;
    void OnPointerUp(const eng::PointerEventData& e) override { PointerUp(e.pointerId); }
    void OnEndDrag(const eng::PointerEventData& e) override { PointerUp(e.pointerId); }

    void OnDisable() override { pointer_ = -1; }
    void OnUpdate() override;

    static void Describe(eng::ClassInfo<SteeringWheel>& c);

private:
    eng::Vec2 ScreenCentre() const;
    int pointer_ = -1;
    float angle_ = 0;
    float lastPointerAngle_ = 0;
};

}  // namespace vk
