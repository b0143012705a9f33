#include "game/props/activeDustPati.h"

#include "engine/systems/physics/Collider.h"
#include "game/props/PropTargets.h"

void activeDustPati::OnTriggerEnter(eng::Collider& other) {
    if (PropTargets::Tagged(other, "Player") && parti) parti->SetActive(true);
}
