#pragma once
// Graphic: a widget that draws into its RectTransform's rectangle (Image, Text). A raycast
// target also catches pointers: the topmost one under a pointer receives it, and it passes the
// pointer to the nearest pointer handler at or above it.
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"
#include "engine/systems/render/UiDrawList.h"

namespace eng {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Appends the widget's triangles for rectangle `r` (in the list's units); `unit` is list
    // units per unit of the widget's own (unscaled) layout, so a scaled widget draws its corners,
    // outlines and glyphs at its scale; `alpha` the fade of the groups above.
    virtual void Populate(UiDrawList& list, const Rect& r, float unit, float alpha) const = 0;

    // Transition tint of a button or toggle on this graphic (pressed, disabled).
    Color tint = Color::White();
    // Set by the canvas pass for this draw: a negative scale mirrors the widget on that axis
    // (an arrow icon scaled by -1 on x points the other way).
    bool mirrorX = false, mirrorY = false;

    // The one factor a widget under the scales `canvasScale` (its own and its parents', per
    // axis) draws its sizes at: the smaller axis, so a squeezed widget's content still fits it.
    static float DrawScale(const Vec2& canvasScale);

    Color EffectiveColor(float alpha) const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
    }

    static void Describe(ClassInfo<Graphic>& c);
};

}  // namespace eng
