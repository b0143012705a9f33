#include "game/props/SelfDestory.h"

#include "engine/scene/FieldCodec.h"

void SelfDestory::Describe(eng::ClassInfo<SelfDestory>& c) {
    c.Field("DestroyTime", &SelfDestory::DestroyTime);
}
