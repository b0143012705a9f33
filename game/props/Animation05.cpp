/*
 * Carries the player's car and runs a start light from animation events. OnStart sets the volume
 * and attaches the car; after that the animation decides the order of lamps, water collider and
 * release, as no method here checks what ran before.
 */
#include "game/props/Animation05.h"

#include "engine/systems/audio/AudioClipCodec.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/physics/Collider.h"
#include "game/props/CarCarrier.h"
#include "game/props/PropTargets.h"

namespace game {

void Animation05::OnStart() {
    // Read once, so a later change of the interface volume does not reach this source.
    if (Aud) Aud->volume = PropTargets::InterfaceVolume();
    if (Parent) CarCarrier::Attach(Parent->transform());
}

void Animation05::SetParentNull() { CarCarrier::Detach(); }

void Animation05::setWaterColT() {
    if (Watercol) Watercol->SetEnabled(true);
}

void Animation05::setWaterColF() {
    if (Watercol) Watercol->SetEnabled(false);
}

void Animation05::_Red() {
    StartLamps::Play(Aud.Get(), clip);
    StartLamps::Red(RedLight);
}

// Takes the red lamps as well as the yellow, because this step follows red and concerns both.
void Animation05::_Yellow() {
    StartLamps::Play(Aud.Get(), clip);
    StartLamps::Yellow(RedLight, YellowLight);
}

// Likewise takes the yellow lamps of the step before along with the green.
void Animation05::_Green() {
    StartLamps::Play(Aud.Get(), clip);
    StartLamps::Green(YellowLight, GreenLight);
}

void Animation05::Describe(eng::ClassInfo<Animation05>& c) {
    c.Field("Parent", &Animation05::Parent).Field("clip", &Animation05::clip);
    c.Method("SetParentNull", &Animation05::SetParentNull)
        .Method("setWaterColT", &Animation05::setWaterColT)
        .Method("setWaterColF", &Animation05::setWaterColF)
        .Method("_Red", &Animation05::_Red)
        .Method("_Yellow", &Animation05::_Yellow)
        .Method("_Green", &Animation05::_Green);
}

}  // namespace game
