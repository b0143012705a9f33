#pragma once
// ScrollRect: a scroll view. Its content (a child of the viewport, which clips it) moves with
// drags, the mouse wheel and an attached scrollbar, and stays inside the viewport's bounds.
// verticalNormalizedPosition: 1 shows the top of the content, 0 the bottom; horizontal: 0 the
// left edge, 1 the right.
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/RuntimeState.h"
#include "engine/systems/ui/PointerHandler.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Scrollbar.h"

namespace eng {

class ScrollRect : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: this object's rectangle
    Ref<Scrollbar> verticalScrollbar;
    Ref<Scrollbar> horizontalScrollbar;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 40;  // canvas units per wheel step
    RuntimeState<Signal<Vec2>> onValueChanged;  // a copy starts with no listeners

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    // Moves the content by a delta in canvas units, then clamps it to the bounds.
    void ScrollBy(const Vec2& canvasDelta);

    bool WantsDrag() const override { return true; }
    bool AcceptsPointer() const override { return IsActiveAndEnabled(); }
    void OnDrag(const PointerEventData& e) override;
    void OnUpdate() override;  // mouse wheel over the view
    void OnLateUpdate() override;
    void OnDestroy() override;

    static void Describe(ClassInfo<ScrollRect>& c);

private:
    Rect ViewRect() const;
    void Clamp();
    void SyncScrollbars();
    // The scrollbars this view listens to, and its listener ids there: a copy listens to none
    // until its first late update connects it to its own scrollbars.
    RuntimeState<int> vbarListener_, hbarListener_;
    RuntimeState<Ref<Scrollbar>> vbarSeen_, hbarSeen_;
    RuntimeState<bool> syncing_;
};

}  // namespace eng
