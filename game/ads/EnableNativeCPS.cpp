#include "game/ads/EnableNativeCPS.h"

#include "engine/scene/FieldCodec.h"

void EnableNativeCPS::Describe(eng::ClassInfo<EnableNativeCPS>& c) {
    c.Field("panelCPS", &EnableNativeCPS::panelCPS);
    c.Method("ShowCP", &EnableNativeCPS::ShowCP);
}
