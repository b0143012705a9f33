#pragma once
// UiPass: one walk over a canvas's widget tree that lays out every shown widget and, as asked,
// builds its draw list and its hit list (the raycast targets in drawing order).
#include <vector>

#include "engine/base/Rect.h"
#include "engine/systems/render/UiDrawList.h"

namespace eng {

class Canvas;
class GameObject;
class Graphic;

struct UiHit {
    GameObject* object = nullptr;
    Rect rect;          // screen pixels
    Rect clip{0, 0, -1, -1};
    bool blocks = true; // false: a fade group lets pointers through
    float canvasScale = 1;
};

class UiPass {
public:
    // Screen canvases draw in screen pixels; world canvases in canvas units (the list's
    // canvasToWorld places them). Hits are gathered for screen canvases only.
    static void Run(Canvas& canvas, UiDrawList* draw, std::vector<UiHit>* hits);
};

}  // namespace eng
