/*
 * Registers DestroyTime by name; OnStart schedules the removal.
 */
#include "game/props/SelfDestory.h"

#include "engine/scene/FieldCodec.h"

namespace game {

void SelfDestory::Describe(eng::ClassInfo<SelfDestory>& c) {
    c.Field("DestroyTime", &SelfDestory::DestroyTime);
}

}  // namespace game
