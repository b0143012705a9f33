/*
 * Shows the effect object when the player's collider enters; no flag is kept, so later entries
 * just ask for the same state again.
 */
#include "game/props/activeDustPati.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "game/props/PropTargets.h"

namespace game {

void activeDustPati::OnTriggerEnter(eng::Collider& other) {
    if (PropTargets::Tagged(other, "Player") && parti) parti->SetActive(true);
}

void activeDustPati::Describe(eng::ClassInfo<activeDustPati>& c) {
    c.Field("parti", &activeDustPati::parti);
}

}  // namespace game
