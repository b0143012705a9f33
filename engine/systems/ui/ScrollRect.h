#pragma once
// ScrollRect: a scroll view. Its content (a child of the viewport, which clips it) moves with
// drags, the mouse wheel and an attached scrollbar, and stays inside the viewport's bounds.
// verticalNormalizedPosition: 1 shows the top of the content, 0 the bottom; horizontal: 0 the
// left edge, 1 the right.
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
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
    Signal<Vec2> onValueChanged;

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

    ScrollRect() = default;
    ScrollRect(const ScrollRect& o)
        : Component(o), PointerHandler(o), content(o.content), viewport(o.viewport),
          verticalScrollbar(o.verticalScrollbar), horizontalScrollbar(o.horizontalScrollbar),
          horizontal(o.horizontal), vertical(o.vertical), scrollSensitivity(o.scrollSensitivity) {}

    static void Describe(ClassInfo<ScrollRect>& c) {
        c.Property("verticalNormalizedPosition", [](const ScrollRect& s) { return s.VerticalNormalizedPosition(); });
        c.Property("horizontalNormalizedPosition", [](const ScrollRect& s) { return s.HorizontalNormalizedPosition(); });
    }

private:
    Rect ViewRect() const;
    void Clamp();
    void SyncScrollbars();
    int vbarListener_ = 0, hbarListener_ = 0;
    Ref<Scrollbar> vbarSeen_, hbarSeen_;  // the scrollbars listened to
    bool syncing_ = false;
};

}  // namespace eng
