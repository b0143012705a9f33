#include "game/props/PropTargets.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/Vehicles.h"

namespace {
// The volume `sound` gives its source for the button clicks.
constexpr float kButtonVolume = 0.5f;
}  // namespace

eng::GameObject* PropTargets::PlayerCar() {
    if (GameManager* gm = GameManager::Instance.Get()) {
        const int i = gm->Current_Car;
        if (i >= 0 && i < int(gm->PlayerCars.size()) && gm->PlayerCars[i]) return gm->PlayerCars[i].Get();
        return gm->Player.Get();
    }
    if (vk::CarController* car = vk::Vehicles::ActivePlayer()) return &car->gameObject();
    return eng::GameObject::FindWithTag("Player");
}

eng::Rigidbody* PropTargets::PlayerBody() {
    eng::GameObject* car = PlayerCar();
    return car ? car->GetComponent<eng::Rigidbody>() : nullptr;
}

StuntCarController* PropTargets::PlayerVehicle() {
    eng::GameObject* car = PlayerCar();
    return car ? car->GetComponent<StuntCarController>() : nullptr;
}

float PropTargets::InterfaceVolume() {
    return eng::Prefs::GetInt(SaveKeys::Sound) == 1 ? kButtonVolume : 0.0f;
}

bool PropTargets::Tagged(const eng::Collider& c, const char* tag) { return c.gameObject().CompareTag(tag); }
