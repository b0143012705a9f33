/*
 * Keeps one static reference to the car and looks its components up again on each call, so callers
 * never hold a stale component but must check for null.
 */
#include "game/vehicle/PlayerCar.h"

#include "engine/scene/GameObject.h"
#include "engine/systems/physics/Rigidbody.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

void PlayerCar::Publish(eng::GameObject* car, int index) {
    car_ = car;
    index_ = index;
}

eng::GameObject* PlayerCar::Object() { return car_.Get(); }

// A plain number, unlike the reference: it is 0 before the first Publish and keeps its last value
// after the car is destroyed.
int PlayerCar::Index() { return index_; }

vk::CarController* PlayerCar::Vehicle() {
    eng::GameObject* car = Object();
    return car ? car->GetComponent<vk::CarController>() : nullptr;
}

eng::Rigidbody* PlayerCar::Body() {
    if (vk::CarController* car = Vehicle())
        if (eng::Rigidbody* b = car->Body()) return b;
    eng::GameObject* car = Object();
    return car ? car->GetComponent<eng::Rigidbody>() : nullptr;
}

void PlayerCar::SetAutoControl(bool on) {
    // The cast gives null both for no car and for a controller of another type, and either way
    // nothing happens.
    if (auto* car = dynamic_cast<StuntCarController*>(Vehicle())) car->IsAutoControl = on;
}

void PlayerCar::SetCameraFollow(bool follow) {
    if (vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera()) cam->SetTarget(follow ? Vehicle() : nullptr);
}

}  // namespace game
