/*
 * Places the player's car once on start and detaches it on request, both through CarCarrier.
 */
#include "game/props/Animation01.h"

#include "engine/scene/FieldCodec.h"
#include "game/props/CarCarrier.h"

namespace game {

void Animation01::OnStart() {
    // Without Parent the car stays where it is.
    if (Parent) CarCarrier::PlaceAt(Parent->transform());
}

void Animation01::SetParentNull() { CarCarrier::Detach(); }

void Animation01::Describe(eng::ClassInfo<Animation01>& c) {
    c.Field("Parent", &Animation01::Parent);
    c.Method("SetParentNull", &Animation01::SetParentNull);
}

}  // namespace game
