/*
 * Finds the player's car and answers the props' questions about sound volume and the intro.
 * Nothing is cached here: each call looks again, and the body and vehicle lookups both go through
 * the one car lookup, so they follow the same order of sources.
 */
#include "game/props/PropTargets.h"

#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/audio/AudioSource.h"
#include "game/audio/sound.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/IntroCutscene.h"
#include "game/vehicle/PlayerCar.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/Vehicles.h"

namespace game {

// The order matters: the tag search is only the last resort, when neither a named car nor an
// active player vehicle exists.
eng::GameObject* PropTargets::PlayerCar() {
    if (eng::GameObject* car = game::PlayerCar::Object()) return car;
    if (vk::CarController* car = vk::Vehicles::ActivePlayer()) return &car->gameObject();
    return eng::GameObject::FindWithTag("Player");
}

// Null when there is no car or it has no body, so callers test the result, as FireCar does before
// launching.
eng::Rigidbody* PropTargets::PlayerBody() {
    eng::GameObject* car = PlayerCar();
    return car ? car->GetComponent<eng::Rigidbody>() : nullptr;
}

StuntCarController* PropTargets::PlayerVehicle() {
    eng::GameObject* car = PlayerCar();
    return car ? car->GetComponent<StuntCarController>() : nullptr;
}

float PropTargets::InterfaceVolume() {
    // Interface sounds switched off in the settings silence the props' sounds too.
    if (eng::Prefs::GetInt(SaveKeys::Sound) != 1) return 0;
    if (sound* s = sound::Instance.Get(); s && s->Audio) return s->Audio->volume;
    return sound::kClickVolume;  // no interface player in this scene: the clicks' volume
}

bool PropTargets::Tagged(const eng::Collider& c, const char* tag) { return c.gameObject().CompareTag(tag); }

// A scene with no current intro counts as not running, so a start light waiting on this begins its
// count at once.
bool PropTargets::IntroRunning() {
    const IntroCutscene* intro = IntroCutscene::Current.Get();
    return intro && intro->IntroRunning();
}

}  // namespace game
