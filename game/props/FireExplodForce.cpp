/*
 * Turns a collision with the player's car into one blast impulse on the car's root body.
 */
#include "game/props/FireExplodForce.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Collision.h"
#include "engine/systems/physics/Rigidbody.h"

namespace game {

void FireExplodForce::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.collider) return;
    // The tag is tested on the topmost object, so a hit on a child collider counts too. That
    // object must carry both the tag and the Rigidbody.
    eng::GameObject& root = collision.collider->transform().Root()->gameObject();
    if (!root.CompareTag("Player")) return;
    if (auto* body = root.GetComponent<eng::Rigidbody>())
        body->AddExplosionForce(Force, transform().Position(), Radius, UpForce, eng::ForceMode::Impulse);
}

void FireExplodForce::Describe(eng::ClassInfo<FireExplodForce>& c) {
    c.Field("Radius", &FireExplodForce::Radius).Field("Force", &FireExplodForce::Force).Field("UpForce", &FireExplodForce::UpForce);
}

}  // namespace game
