/*
 * Registers the two interface object references by name; the focus handling itself is inline in
 * the header.
 */
#include "game/vehicle/SteerOnFocusChange.h"

#include "engine/scene/FieldCodec.h"

namespace game {

void SteerOnFocusChange::Describe(eng::ClassInfo<SteerOnFocusChange>& c) {
    c.Field("YourUIObject", &SteerOnFocusChange::YourUIObject)
        .Field("steeringCanvasObj", &SteerOnFocusChange::steeringCanvasObj);
}

}  // namespace game
