/*
 * Registers the label's text, colour, size and offset by name; maxDistance and outline are not
 * registered.
 */
#include "engine/systems/ui/WorldLabel.h"

#include "engine/scene/FieldCodec.h"

namespace eng {

void WorldLabel::Describe(ClassInfo<WorldLabel>& c) {
    c.Field("text", &WorldLabel::text);
    c.Field("color", &WorldLabel::color);
    c.Field("fontSize", &WorldLabel::fontSize);
    c.Field("offset", &WorldLabel::offset);
}

}  // namespace eng
