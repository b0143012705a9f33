/*
 * Turns pointer positions into a value in 0..1 and that value into handle anchors; the late update
 * places the handle again, so a changed size or direction shows without a new value.
 */
#include "engine/systems/ui/Scrollbar.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"

namespace eng {

void Scrollbar::SetValue(float v, bool notify) {
    v = math::Clamp01(v);
    // Stops on an equal value, so a listener that sets the same value back causes no loop.
    if (v == value_) return;
    value_ = v;
    UpdateHandle();
    if (notify) onValueChanged.Emit(v);
}

float Scrollbar::ValueAt(const Vec2& screen) const {
    Rect r = GetComponent<RectTransform>()->ScreenRect();
    float s = math::Clamp01(size);
    if (direction == ScrollDirection::LeftToRight) {
        // Half a handle is taken off so its centre lands under the pointer: width 200 and size 0.2
        // leave a span of 160, and a press 100 in gives (100 - 20) / 160 = 0.5.
        float span = r.w * (1 - s);
        return span <= 0 ? 0 : math::Clamp01((screen.x - r.x - r.w * s * 0.5f) / span);
    }
    float span = r.h * (1 - s);
    return span <= 0 ? 0 : math::Clamp01((screen.y - r.y - r.h * s * 0.5f) / span);
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetValue(ValueAt(e.position));
}

void Scrollbar::OnDrag(const PointerEventData& e) { SetValue(ValueAt(e.position)); }

void Scrollbar::UpdateHandle() {
    if (!handleRect) return;
    float s = math::Clamp01(size), lo = (1 - s) * value_;
    RectTransform& h = *handleRect;
    if (direction == ScrollDirection::LeftToRight) h.SetAnchors({lo, 0}, {lo + s, 1});
    else h.SetAnchors({0, lo}, {1, lo + s});
    h.anchoredPosition = {0, 0};
    h.sizeDelta = {0, 0};
}

void Scrollbar::OnLateUpdate() {
    Selectable::OnLateUpdate();
    UpdateHandle();
}

void Scrollbar::Describe(ClassInfo<Scrollbar>& c) {
    c.Base<Selectable>();
    c.Field("value", &Scrollbar::value_);
    c.Field("size", &Scrollbar::size);
}

}  // namespace eng
