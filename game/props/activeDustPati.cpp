#include "game/props/activeDustPati.h"

#include "engine/physics/Collider.h"
#include "game/props/PropTargets.h"

void activeDustPati::OnTriggerEnter(eng::Collider& other) {
    if (PropTargets::Tagged(other, "Player") && parti) parti->SetActive(true);
}
