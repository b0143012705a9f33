/*
 * Registers colour and raycast flag under names; tint and mirroring are left out.
 */
#include "engine/systems/ui/Graphic.h"

#include "engine/scene/FieldCodec.h"

namespace eng {

void Graphic::Describe(ClassInfo<Graphic>& c) {
    c.Field("color", &Graphic::color);
    c.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace eng
