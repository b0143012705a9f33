/*
 * Moves the player's car between scripted motion and physics. Calls that aren't handed a body look
 * the car up afresh through PropTargets and do nothing when there is none, so no state is kept
 * here between calls. Attach makes the body kinematic; Detach and Launch make it dynamic again.
 */
#include "game/props/CarCarrier.h"

#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/props/PropTargets.h"

namespace game {

void CarCarrier::PlaceAt(const eng::Transform& at) {
    eng::GameObject* car = PropTargets::PlayerCar();
    if (!car) return;
    car->transform().SetPositionAndRotation(at.Position(), at.Rotation());
    if (eng::Rigidbody* rb = car->GetComponent<eng::Rigidbody>()) {
        // A new pose alone does not stop the body; its old speed and spin would carry the car off
        // the spot.
        rb->SetVelocity(eng::Vec3(0));
        rb->SetAngularVelocity(eng::Vec3(0));
    }
}

void CarCarrier::Attach(eng::Transform& carrier) {
    eng::GameObject* car = PropTargets::PlayerCar();
    if (!car) return;
    if (eng::Rigidbody* rb = car->GetComponent<eng::Rigidbody>()) rb->SetKinematic(true);
    car->transform().SetParent(&carrier, true);
    car->transform().SetPositionAndRotation(carrier.Position(), carrier.Rotation());
}

void CarCarrier::Detach() {
    eng::GameObject* car = PropTargets::PlayerCar();
    if (!car) return;
    car->transform().SetParent(nullptr, true);
    // A body that is already dynamic is left alone, its gravity setting included.
    if (eng::Rigidbody* rb = car->GetComponent<eng::Rigidbody>(); rb && rb->IsKinematic()) {
        rb->SetKinematic(false);
        rb->SetUseGravity(true);
    }
}

void CarCarrier::Launch(float force) {
    if (eng::Rigidbody* rb = PropTargets::PlayerBody()) Launch(*rb, force);
}

void CarCarrier::Launch(eng::Rigidbody& rb, float force) {
    // This comes before the push because an impulse does not move a kinematic body.
    rb.SetKinematic(false);
    if (force != 0) rb.AddRelativeForce(eng::Vec3(0, 0, force), eng::ForceMode::Impulse);
    rb.SetUseGravity(true);
}

}  // namespace game
