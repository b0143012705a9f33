#include "game/scenes/StuntProps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/enableReset.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void Spinner::OnUpdate() { transform().Rotate({0, degreesPerSecond * eng::Time::DeltaTime(), 0}, eng::Space::World); }

void FallingPlank::OnPhysicsStep() {
    auto* rb = GetComponent<eng::Rigidbody>();
    if (!rb || !rb->IsKinematic() || IsInvoking("Drop")) return;
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || !gm->Player) return;
    // In the plank's own axes: along its length (x after its quarter turn), across, and up.
    const eng::Vec3 d = glm::inverse(transform().Rotation()) * (gm->Player->transform().Position() - transform().Position());
    const eng::Vec3 s = transform().LossyScale();
    if (std::abs(d.z) < halfSize.x * s.z && std::abs(d.x) < halfSize.z * s.x && d.y > -0.5f && d.y < halfSize.y * s.y)
        Invoke("Drop", delay);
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

void RoadCurve::OnCreate() {
    eng::RoadShape shape;
    shape.length = length;
    shape.width = 10;
    shape.turnDegrees = turnDegrees;
    shape.thickness = 1.0f;
    shape.railHeight = 0.8f;
    shape.railWidth = 0.4f;
    shape.segments = std::max(4, int(std::abs(turnDegrees) / 4));
    auto mesh = eng::MeshFactory::CurvedRoad(shape);
    if (auto* r = GetComponent<eng::MeshRenderer>()) r->mesh = mesh;
    auto* col = GetComponent<eng::MeshCollider>();
    if (!col) col = gameObject().AddComponent<eng::MeshCollider>();
    col->SetTriangles(mesh->Positions(), mesh->indices);
}

void LevelWiring::OnCreate() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || !gm->currentLevelObject) return;
    for (auto* zone : gm->currentLevelObject->GetComponentsInChildren<enableReset>(true)) zone->ResetButton = resetButton;
}

}  // namespace game
