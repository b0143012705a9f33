#include "game/props/Animation01.h"

#include "game/props/CarCarrier.h"

void Animation01::OnStart() {
    if (Parent) CarCarrier::PlaceAt(Parent->transform());
}

void Animation01::SetParentNull() { CarCarrier::Detach(); }
