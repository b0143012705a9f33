/*
 * Turns anchors, pivot and size into rectangles, first in the parent's space, then in canvas
 * units, then in screen pixels. ComputeFrame climbs the RectTransform parents and hands an offset
 * and a scale back down, with LocalRect doing the anchor arithmetic at each level; the canvas and
 * screen queries build on that frame. Nothing is cached, so a query sees a changed field at once
 * but costs a climb of the chain.
 */
#include "engine/base/ReferenceCanvas.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/ui/RectTransform.h"

#include <cmath>

#include "engine/systems/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Canvas.h"

namespace eng {

// With the default fields in a 1280x720 parent both anchors land on (640, 360), the size is the
// 100x100 of sizeDelta, and the centred pivot puts the lower-left corner at (590, 310).
Rect RectTransform::LocalRect(const Rect& p) const {
    Vec2 amin = p.Min() + anchorMin * p.Size();
    Vec2 amax = p.Min() + anchorMax * p.Size();
    Vec2 size = (amax - amin) + sizeDelta;
    Vec2 pivotPos = amin + (amax - amin) * pivot + anchoredPosition;
    Vec2 lo = pivotPos - size * pivot;
    return {lo.x, lo.y, size.x, size.y};
}

Vec2 RectTransform::Size() const { return ComputeFrame().rect.Size(); }

RectTransform::Frame RectTransform::ComputeFrame() const {
    const Transform* parentT = transform().Parent();
    RectTransform* parent = parentT ? parentT->gameObject().GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = gameObject().GetComponent<Canvas>();
    Frame f;
    // The climb ends at a world-space canvas or at one with no canvas above it; another nested
    // canvas is laid out like an ordinary widget.
    if (canvas && (!parent || canvas->renderMode == RenderMode::WorldSpace || !parent->GetCanvas())) {
        Vec2 size = canvas->Size();
        // Puts the pivot at the origin: a 200x100 canvas with a centred pivot starts at (-100,
        // -50).
        if (canvas->renderMode == RenderMode::WorldSpace) f.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        else f.rect = {0, 0, size.x, size.y};
        return f;
    }
    if (!parent) {
        f.rect = LocalRect({0, 0, ReferenceCanvas::kWidth, ReferenceCanvas::kHeight});
        return f;
    }
    Frame pf = parent->ComputeFrame();
    // The parent's own frame for its children: scaled about its pivot.
    // A canvas's own Transform scale places a world canvas; it does not scale the layout.
    Vec2 k = parent->gameObject().GetComponent<Canvas>() ? Vec2(1) : Vec2(parentT->LocalScale());
    Vec2 pivotPos = pf.rect.Min() + pf.rect.Size() * parent->pivot;
    Frame child;
    // Keeps the parent's pivot in place under its scale: a pivot at 640 scaled by 0.5 gives offset
    // 320, so 640 stays 640 and 740 becomes 690.
    child.offset = pf.offset + pf.scale * pivotPos * (Vec2(1) - k);
    child.scale = pf.scale * k;
    child.rect = LocalRect(pf.rect);
    return child;
}

Rect RectTransform::CanvasRect() const {
    Frame f = ComputeFrame();
    Vec2 k = Vec2(transform().LocalScale());
    if (gameObject().GetComponent<Canvas>() && f.offset == Vec2(0) && f.scale == Vec2(1)) return f.rect;
    if (gameObject().GetComponent<Canvas>()) k = Vec2(1);
    // Own scale about the pivot, then the parents' frame.
    Vec2 pivotPos = f.rect.Min() + f.rect.Size() * pivot;
    Vec2 lo = pivotPos + (f.rect.Min() - pivotPos) * k;
    Vec2 size = f.rect.Size() * k;
    lo = f.offset + f.scale * lo;
    size = f.scale * size;
    // Mirrored (negative scale): the same rectangle, the right way round.
    if (size.x < 0) {
        // With a negative size, lo is the right edge: 690 with width -100 becomes 590 with width
        // 100.
        lo.x += size.x;
        size.x = -size.x;
    }
    if (size.y < 0) {
        lo.y += size.y;
        size.y = -size.y;
    }
    return {lo.x, lo.y, size.x, size.y};
}

Vec2 RectTransform::CanvasScale() const {
    if (gameObject().GetComponent<Canvas>()) return Vec2(1);
    return ComputeFrame().scale * Vec2(transform().LocalScale());
}

Vec2 RectTransform::PivotCanvasPosition() const {
    Frame f = ComputeFrame();
    Vec2 local = f.rect.Min() + f.rect.Size() * pivot;  // the pivot does not move under own scale
    if (gameObject().GetComponent<Canvas>()) return local;
    return f.offset + f.scale * local;
}

void RectTransform::SetPivotCanvasPosition(const Vec2& p) {
    Frame f = ComputeFrame();
    Vec2 delta = p - PivotCanvasPosition();
    // anchoredPosition counts in the parent's units, so at scale 0.5 a move of 30 canvas units
    // adds 60. An axis scaled to almost nothing divides by 1 instead, which avoids a huge or
    // infinite position.
    Vec2 s{std::fabs(f.scale.x) > 1e-6f ? f.scale.x : 1.0f, std::fabs(f.scale.y) > 1e-6f ? f.scale.y : 1.0f};
    anchoredPosition += delta / s;
}

Rect RectTransform::ScreenRect() const {
    Rect r = CanvasRect();
    Canvas* c = GetCanvas();
    float s = c ? c->ScaleFactor() : 1.0f;
    return {r.x * s, r.y * s, r.w * s, r.h * s};
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* found = nullptr;
    // Starts at this object and must not stop at the first hit, since later hits lie nearer the
    // root; null when the chain has no canvas.
    for (const Transform* t = &transform(); t; t = t->Parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;  // the root-most canvas
    return found;
}

void RectTransform::Place(const Vec2& anchor, const Vec2& position, const Vec2& size) {
    // Sharing one point makes position the gap between matching points: anchor (1, 1) with (-20,
    // -20) tucks the top-right corner 20 units inside the parent's.
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    // sizeDelta adds to the anchored span, so both sides come off: inset 10 in a 1280-wide parent
    // leaves 1260, starting at 10.
    sizeDelta = {-2 * inset, -2 * inset};
}

void RectTransform::Describe(ClassInfo<RectTransform>& c) {
    c.Field("anchorMin", &RectTransform::anchorMin);
    c.Field("anchorMax", &RectTransform::anchorMax);
    c.Field("pivot", &RectTransform::pivot);
    c.Field("anchoredPosition", &RectTransform::anchoredPosition);
    c.Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace eng
