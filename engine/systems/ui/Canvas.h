#pragma once
// Canvas: the root of a widget tree. A screen canvas covers the window and scales its
// 1280x720 reference to the window's size (matching width and height half each); a world-space
// canvas is a rectangle placed by its Transform (its RectTransform's sizeDelta in canvas
// units, one unit = the Transform's scale in metres). Higher sortingOrder draws on top and gets
// pointer events first.
#include <vector>

#include "engine/base/ReferenceCanvas.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace eng {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Vec2 referenceResolution = ReferenceCanvas::Size();
    float matchWidthOrHeight = 0.5f;

    void OnCreate() override;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // Size in canvas units (world canvases: the RectTransform's size).
    Vec2 Size() const;
    Vec2 ScreenToCanvas(const Vec2& screen) const { return screen / ScaleFactor(); }
    Vec2 CanvasToScreen(const Vec2& canvas) const { return canvas * ScaleFactor(); }

    // Shown canvases of the loaded scenes, by sortingOrder (stable), roots only.
    static std::vector<Canvas*> AllCanvases();

    static void Describe(ClassInfo<Canvas>& c);
};

}  // namespace eng
