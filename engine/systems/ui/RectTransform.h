#pragma once
// RectTransform: a widget's rectangle inside its parent's. Anchors (0..1 of the parent) pin the
// rectangle's corners; when both anchors meet, sizeDelta is the size, otherwise it is added to
// the anchored span. anchoredPosition moves the pivot from the anchors' reference point. The
// object's Transform scale scales the widget and its children around the pivot.
// Units are canvas units: the reference 1280x720 of a screen canvas.
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"

namespace eng {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // The rectangle in the parent's rectangle space, given that parent rectangle.
    Rect LocalRect(const Rect& parentRect) const;
    // The rectangle in canvas units (scales of the chain applied).
    Rect CanvasRect() const;
    // The rectangle in screen pixels, origin bottom-left (screen canvases).
    Rect ScreenRect() const;
    // The scales of the chain (the parents' and its own) per axis: canvas units per unit of
    // the widget's own layout.
    Vec2 CanvasScale() const;
    // Size in canvas units before scaling.
    Vec2 Size() const;
    // Where the pivot lies, canvas units; moving it there changes anchoredPosition. Widgets are
    // placed this way at another widget's place ("put the row where slot 0 is").
    Vec2 PivotCanvasPosition() const;
    void SetPivotCanvasPosition(const Vec2& canvasPoint);
    Canvas* GetCanvas() const;

    void SetAnchors(const Vec2& min, const Vec2& max) { anchorMin = min; anchorMax = max; }
    // Anchors and pivot together at one point of the parent (0..1) with a fixed size.
    void Place(const Vec2& anchor, const Vec2& position, const Vec2& size);
    // Anchored to the parent's edges, inset by `inset` on each side.
    void Stretch(float inset = 0);

    static void Describe(ClassInfo<RectTransform>& c);

private:
    friend class UiPass;
    // Canvas units to the parent's rectangle space: canvas = offset + scale * local.
    struct Frame {
        Vec2 offset{0};
        Vec2 scale{1};
        Rect rect;  // this widget's rect in its parent's space
    };
    Frame ComputeFrame() const;
};

}  // namespace eng
