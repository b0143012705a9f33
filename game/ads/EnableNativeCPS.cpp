/*
 * Registers the panel as a field and ShowCP as a method, by name.
 */
#include "game/ads/EnableNativeCPS.h"

#include "engine/scene/FieldCodec.h"

namespace game {

void EnableNativeCPS::Describe(eng::ClassInfo<EnableNativeCPS>& c) {
    c.Field("panelCPS", &EnableNativeCPS::panelCPS);
    c.Method("ShowCP", &EnableNativeCPS::ShowCP);
}

}  // namespace game
