/*
 * The first trigger contact from an object tagged Player shows ResetButton and latches isTrigger,
 * which makes every later contact return early.
 */
#include "game/stunt/enableReset.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"

namespace game {

void enableReset::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || isTrigger) return;
    if (ResetButton) ResetButton->SetActive(true);
    isTrigger = true;
}

void enableReset::Describe(eng::ClassInfo<enableReset>& c) {
    c.Field("isTrigger", &enableReset::isTrigger);
}

}  // namespace game
