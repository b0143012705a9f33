/*
 * Scrolls by moving the content's anchoredPosition; the scroll position is not stored but measured
 * from the content and view rectangles. Dragging, the wheel, the scrollbars and the normalized
 * setters all go through ScrollBy, which moves, clamps and, if the position changed, updates the
 * bars and then tells listeners. OnLateUpdate keeps the scrollbar connections current and clamps
 * again.
 */
#include "engine/systems/ui/ScrollRect.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/EventSystem.h"

namespace eng {

Rect ScrollRect::ViewRect() const {
    if (viewport) return viewport->CanvasRect();
    return GetComponent<RectTransform>()->CanvasRect();
}

// 1 is the top and 0 the bottom. With a view from 0 to 100 and content 300 tall whose top is at
// 150, the range is 200 and the result 1 - 50 / 200 = 0.75.
float ScrollRect::VerticalNormalizedPosition() const {
    if (!content) return 0;
    Rect c = content->CanvasRect(), v = ViewRect();
    float range = c.h - v.h;
    // Content that fits has no range to divide by and reports the top, where Clamp pins it.
    if (range <= 0.001f) return 1;
    return math::Clamp01(1 - (c.YMax() - v.YMax()) / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
    if (!content) return;
    Rect c = content->CanvasRect(), v = ViewRect();
    float range = std::max(0.0f, c.h - v.h);
    // The inverse of the getter: 0.75 with a range of 200 wants the top 50 above the view's. Going
    // through ScrollBy keeps the axis switch, the limits and the event.
    float wantTop = v.YMax() + (1 - math::Clamp01(n)) * range;
    ScrollBy({0, wantTop - c.YMax()});
}

float ScrollRect::HorizontalNormalizedPosition() const {
    if (!content) return 0;
    Rect c = content->CanvasRect(), v = ViewRect();
    float range = c.w - v.w;
    if (range <= 0.001f) return 0;
    // 0 is the left end; the value grows as the content moves left.
    return math::Clamp01((v.x - c.x) / range);
}

void ScrollRect::SetHorizontalNormalizedPosition(float n) {
    if (!content) return;
    Rect c = content->CanvasRect(), v = ViewRect();
    float range = std::max(0.0f, c.w - v.w);
    float wantX = v.x - math::Clamp01(n) * range;
    ScrollBy({wantX - c.x, 0});
}

void ScrollRect::ScrollBy(const Vec2& d) {
    if (!content) return;
    // Measured before and after the clamp, so a drag against the end of the content fires no
    // event.
    Vec2 before{HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    content->anchoredPosition += Vec2(horizontal ? d.x : 0, vertical ? d.y : 0);
    Clamp();
    Vec2 after{HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    if (after != before) {
        // The bars are updated first, so listeners find them at the new position.
        SyncScrollbars();
        onValueChanged.Emit(after);
    }
}

// Content must be set; both callers check it. The correction comes from the rectangles after the
// move: with the view's top at 100, tall content whose top is at 80 is raised by 20.
void ScrollRect::Clamp() {
    Rect c = content->CanvasRect(), v = ViewRect();
    // Content taller than the view: its top may not come below the view's top, nor its bottom
    // above the view's bottom. Shorter content stays pinned to the top.
    float dy = 0;
    if (c.h > v.h) {
        if (c.YMax() < v.YMax()) dy = v.YMax() - c.YMax();
        else if (c.y > v.y) dy = v.y - c.y;
    } else {
        dy = v.YMax() - c.YMax();
    }
    float dx = 0;
    if (c.w > v.w) {
        if (c.x > v.x) dx = v.x - c.x;
        else if (c.XMax() < v.XMax()) dx = v.XMax() - c.XMax();
    } else {
        dx = v.x - c.x;
    }
    // An axis that is switched off is not corrected either, so the content keeps its place there.
    content->anchoredPosition += Vec2(horizontal ? dx : 0, vertical ? dy : 0);
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    // The drag arrives in screen pixels: at scale 2, 30 pixels move the content 15 units. A scale
    // of zero or less counts as 1.
    float s = e.canvasScale > 0 ? e.canvasScale : 1;
    ScrollBy(e.delta / s);
}

void ScrollRect::OnUpdate() {
    float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel == 0) return;
    Rect r = GetComponent<RectTransform>()->ScreenRect();
    // The wheel is read directly and not through pointer events, so the view checks for itself
    // that the mouse is over it.
    if (!r.Contains(Input::MousePosition())) return;
    // Wheel up shows what is above: the content moves down.
    ScrollBy({0, -wheel * scrollSensitivity * 10});
}

void ScrollRect::SyncScrollbars() {
    // While this is set, the bar listeners ignore changes, so writing a bar's value does not
    // scroll the content again.
    syncing_ = true;
    if (verticalScrollbar) verticalScrollbar->SetValue(VerticalNormalizedPosition(), false);
    if (horizontalScrollbar) horizontalScrollbar->SetValue(HorizontalNormalizedPosition(), false);
    syncing_ = false;
}

void ScrollRect::OnDestroy() {
    // The scrollbars may outlive the view: take the listeners back.
    if (vbarSeen_) vbarSeen_->onValueChanged.Disconnect(vbarListener_);
    // The listener captures this object, so it must not stay connected once the view is gone.
    if (hbarSeen_) hbarSeen_->onValueChanged.Disconnect(hbarListener_);
}

void ScrollRect::OnLateUpdate() {
    // Listen to the scrollbars set now (fields may be wired after creation).
    if (verticalScrollbar.Get() != vbarSeen_.Get()) {
        // The old bar is disconnected before the new one is taken, or it would go on scrolling
        // this view. Setting the field to null just disconnects.
        if (vbarSeen_) vbarSeen_->onValueChanged.Disconnect(vbarListener_);
        vbarSeen_ = verticalScrollbar;
        if (vbarSeen_)
            vbarListener_ = vbarSeen_->onValueChanged.Connect([this](float v) {
                if (!syncing_) SetVerticalNormalizedPosition(v);
            });
    }
    if (horizontalScrollbar.Get() != hbarSeen_.Get()) {
        if (hbarSeen_) hbarSeen_->onValueChanged.Disconnect(hbarListener_);
        hbarSeen_ = horizontalScrollbar;
        if (hbarSeen_)
            hbarListener_ = hbarSeen_->onValueChanged.Connect([this](float v) {
                if (!syncing_) SetHorizontalNormalizedPosition(v);
            });
    }
    if (content) {
        // Content or view may have changed size since the last scroll. This correction updates the
        // bars below but does not fire onValueChanged.
        Clamp();
        Rect c = content->CanvasRect(), v = ViewRect();
        // The handle covers the visible share: a view of 100 over content of 400 gives 0.25, and
        // content without height gives a full bar.
        if (verticalScrollbar) verticalScrollbar->size = c.h > 0 ? math::Clamp01(v.h / c.h) : 1;
        if (horizontalScrollbar) horizontalScrollbar->size = c.w > 0 ? math::Clamp01(v.w / c.w) : 1;
        SyncScrollbars();
    }
}

void ScrollRect::Describe(ClassInfo<ScrollRect>& c) {
    // Both positions are registered through getters because no field holds them.
    c.Property("verticalNormalizedPosition", [](const ScrollRect& s) { return s.VerticalNormalizedPosition(); });
    c.Property("horizontalNormalizedPosition", [](const ScrollRect& s) { return s.HorizontalNormalizedPosition(); });
}

}  // namespace eng
