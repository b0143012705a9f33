/*
 * Attaches the player's car to Parent on start, then leaves its release and launch to two separate
 * methods.
 */
#include "game/props/Animation04.h"

#include "engine/scene/FieldCodec.h"
#include "game/props/CarCarrier.h"

namespace game {

void Animation04::OnStart() {
    if (Parent) CarCarrier::Attach(Parent->transform());
}

void Animation04::SetParentNull() { CarCarrier::Detach(); }

void Animation04::AddForce() { CarCarrier::Launch(_force); }

void Animation04::Describe(eng::ClassInfo<Animation04>& c) {
    c.Field("Parent", &Animation04::Parent).Field("_force", &Animation04::_force);
    // Animation events call these by name, so the strings must match the animation's.
    c.Method("SetParentNull", &Animation04::SetParentNull).Method("AddForce", &Animation04::AddForce);
}

}  // namespace game
