/*
 * Registers the turning rate by name in the class description.
 */
#include "game/menu/Turntable.h"

#include "engine/scene/FieldCodec.h"

namespace game {

void Turntable::Describe(eng::ClassInfo<Turntable>& c) {
    c.Field("degreesPerSecond", &Turntable::degreesPerSecond);
}

}  // namespace game
