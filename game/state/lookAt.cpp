/*
 * Registers `target` under its field name; the turning is in OnUpdate.
 */
#include "game/state/lookAt.h"

#include "engine/scene/FieldCodec.h"

namespace game {

void lookAt::Describe(eng::ClassInfo<lookAt>& c) {
    c.Field("target", &lookAt::target);
}

}  // namespace game
