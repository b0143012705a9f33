#pragma once
// Scrollbar: a handle sliding along a track; value 0..1 (bottom to top or left to right), size
// the handle's share of the track. Pressing the track jumps the handle there; dragging moves it.
#include "engine/base/Signal.h"
#include "engine/scene/RuntimeState.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Selectable.h"

namespace eng {

enum class ScrollDirection { LeftToRight, BottomToTop };

class Scrollbar : public Selectable {
public:
    Ref<RectTransform> handleRect;
    ScrollDirection direction = ScrollDirection::BottomToTop;
    float size = 0.2f;
    RuntimeState<Signal<float>> onValueChanged;  // a copy starts with no listeners

    float Value() const { return value_; }
    void SetValue(float v, bool notify = true);

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnLateUpdate() override;
    // Places the handle for the current value and size.
    void UpdateHandle();

    static void Describe(ClassInfo<Scrollbar>& c);

private:
    float ValueAt(const Vec2& screen) const;
    float value_ = 0;
};

}  // namespace eng
