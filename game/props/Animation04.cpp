#include "game/props/Animation04.h"

#include "game/props/CarCarrier.h"

void Animation04::OnStart() {
    if (Parent) CarCarrier::Attach(Parent->transform());
}

void Animation04::SetParentNull() { CarCarrier::Detach(); }

void Animation04::AddForce() { CarCarrier::Launch(_force); }
