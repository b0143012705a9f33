/*
 * Describes a graphic's shared fields and reduces a two-axis scale to one unsigned factor: (2,
 * -0.5) gives 0.5.
 */
#include "engine/systems/ui/Graphic.h"

#include "engine/scene/FieldCodec.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Graphic::DrawScale(const Vec2& canvasScale) {
    return std::min(std::fabs(canvasScale.x), std::fabs(canvasScale.y));
}

void Graphic::Describe(ClassInfo<Graphic>& c) {
    c.Field("color", &Graphic::color);
    c.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace eng
