#include "game/scenes/StuntProps.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void Spinner::OnUpdate() { transform().Rotate({0, degreesPerSecond * eng::Time::DeltaTime(), 0}, eng::Space::World); }

void FallingPlank::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject) return;
    if (!collision.gameObject->transform().Root()->gameObject().CompareTag("Player")) return;
    if (!IsInvoking("Drop")) Invoke("Drop", delay);
}

void FallingPlank::Drop() {
    if (auto* rb = GetComponent<eng::Rigidbody>()) {
        rb->SetKinematic(false);
        rb->WakeUp();
    }
}

void Cheer::OnUpdate() {
    const float t = float(eng::Time::Now());
    transform().SetLocalPosition(base_ + eng::Vec3(0, std::abs(std::sin(t * rate)) * height, 0));
}

}  // namespace game
