/*
 * Shuts a car down in two stages: control and engine at once, its physics body after a wait in
 * Pin, which leaves it time to roll out. Components are looked up on the collider's root object,
 * and a missing one is skipped.
 */
#include "game/race/AiDeactivator.h"

#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/CarController.h"

namespace game {

void AiDeactivator::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("AI_Car")) return;
    eng::GameObject& root = other.RootObject();
    if (auto* driver = root.GetComponent<vk::AIDriver>()) driver->canDrive = false;
    if (auto* car = root.GetComponent<vk::CarController>()) {
        car->canControl = false;
        car->KillEngine();
    }
    StartSequence(Pin(&root));
}

eng::Sequence AiDeactivator::Pin(eng::Ref<eng::GameObject> car) {
    co_await eng::Wait(kPinAfterSeconds);
    // Checked after the wait, since the car may be gone by then.
    if (!car) co_return;
    if (auto* body = car->GetComponent<eng::Rigidbody>()) body->SetKinematic(true);
}

}  // namespace game
