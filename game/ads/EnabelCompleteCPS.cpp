/*
 * Registers the two watched panels and the panel they bring up as fields, by name.
 */
#include "game/ads/EnabelCompleteCPS.h"

#include "engine/scene/FieldCodec.h"

namespace game {

void EnabelCompleteCPS::Describe(eng::ClassInfo<EnabelCompleteCPS>& c) {
    c.Field("successPanel", &EnabelCompleteCPS::successPanel)
        .Field("starsPanel", &EnabelCompleteCPS::starsPanel)
        .Field("completeCP", &EnabelCompleteCPS::completeCP);
}

}  // namespace game
