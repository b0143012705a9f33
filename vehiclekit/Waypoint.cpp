/*
 * Exposes a waypoint's target speed as the field named targetSpeed.
 */
#include "vehiclekit/Waypoint.h"

#include "engine/scene/FieldCodec.h"

namespace vk {

void Waypoint::Describe(eng::ClassInfo<Waypoint>& c) {
    c.Field("targetSpeed", &Waypoint::targetSpeed);
}

}  // namespace vk
