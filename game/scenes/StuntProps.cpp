/*
 * Moves the small props of a course and makes its curved roads solid. Spinner and Cheer pose their
 * transforms anew each frame, while FallingPlank watches for the player's car in the physics step
 * and then lets its body go. RoadCurve builds one mesh from its fields, shows it and passes it
 * through RoadColliderTriangles for the collider.
 */
#include "game/scenes/StuntProps.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/enableReset.h"
#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

// Scaled by the frame time, so 120 gives a full turn in 3 seconds at whatever frame rate.
void Spinner::OnUpdate() { transform().Rotate({0, degreesPerSecond * eng::Time::DeltaTime(), 0}, eng::Space::World); }

void FallingPlank::OnPhysicsStep() {
    auto* rb = GetComponent<eng::Rigidbody>();
    // A body that is no longer kinematic has already dropped, and a pending Drop must not be
    // scheduled again on each step the car stays above.
    if (!rb || !rb->IsKinematic() || IsInvoking("Drop")) return;
    eng::GameObject* player = PlayerCar::Object();
    if (!player) return;
    // In the plank's own axes: along its length (x after its quarter turn), across, and up.
    const eng::Vec3 d =
        glm::inverse(transform().Rotation()) * (player->transform().Position() - transform().Position());
    // Only the rotation is undone in d, so the half sizes are scaled to match. With the defaults
    // at scale 1, the car's origin must lie within 5 along z, 2 along x and from -0.5 to 2.5 up.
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
    // The absolute sine makes hops that never dip below base_; at rate 3 one hop takes pi / 3,
    // about 1.05 seconds.
    transform().SetLocalPosition(base_ + eng::Vec3(0, std::abs(std::sin(t * rate)) * height, 0));
}

void RoadColliderTriangles(const eng::Mesh& mesh, bool rails, std::vector<eng::Vec3>& vertices,
                           std::vector<uint32_t>& indices) {
    vertices.clear();
    indices.clear();
    for (int sm = 0; sm < std::min(2, mesh.SubMeshCount()); ++sm) {
        if (sm == 1 && !rails) break;
        const eng::SubMesh part = mesh.GetSubMesh(sm);
        for (uint32_t i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount + 0; i += 3) {
            const eng::Vec3 a = mesh.vertices[mesh.indices[i]].position;
            const eng::Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
            const eng::Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
            if (sm == 1 && std::min({a.y, b.y, c.y}) < -0.01f) continue;  // slab sides and underside
            const uint32_t base = uint32_t(vertices.size());
            vertices.insert(vertices.end(), {a, b, c});
            indices.insert(indices.end(), {base, base + 1, base + 2});
        }
    }
}

void RoadCurve::OnCreate() {
    eng::RoadShape shape;
    shape.length = length;
    shape.width = width;
    shape.turnDegrees = turnDegrees;
    shape.climb = climb;
    shape.thickness = 1.0f;
    shape.railHeight = 0.8f;
    shape.railWidth = 0.4f;
    // About one segment for every 4 degrees of bend, but at least 4: a 30 degree turn gets 7, a
    // straight slope 4.
    shape.segments = std::max(4, int(std::abs(turnDegrees) / 4));
    auto mesh = eng::MeshFactory::CurvedRoad(shape);
    if (auto* r = GetComponent<eng::MeshRenderer>()) r->mesh = mesh;
    auto* col = GetComponent<eng::MeshCollider>();
    if (!col) col = gameObject().AddComponent<eng::MeshCollider>();
    std::vector<eng::Vec3> v;
    std::vector<uint32_t> idx;
    RoadColliderTriangles(*mesh, true, v, idx);
    col->SetTriangles(std::move(v), std::move(idx));
}

void LevelWiring::OnCreate() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || !gm->currentLevelObject) return;
    for (auto* zone : gm->currentLevelObject->GetComponentsInChildren<enableReset>(true)) zone->ResetButton = resetButton;
}

void Spinner::Describe(eng::ClassInfo<Spinner>& c) {
    c.Field("degreesPerSecond", &Spinner::degreesPerSecond);
}

void FallingPlank::Describe(eng::ClassInfo<FallingPlank>& c) {
    c.Field("delay", &FallingPlank::delay);
    // Invoke and IsInvoking name the method by this string, so all three must change together.
    c.Method("Drop", &FallingPlank::Drop);
}

void SelfDestruct::Describe(eng::ClassInfo<SelfDestruct>& c) {
    c.Field("after", &SelfDestruct::after);
}

void Cheer::Describe(eng::ClassInfo<Cheer>& c) {
    c.Field("height", &Cheer::height);
}

void RoadCurve::Describe(eng::ClassInfo<RoadCurve>& c) {
    c.Field("turnDegrees", &RoadCurve::turnDegrees).Range(-360, 360);
    c.Field("length", &RoadCurve::length).Range(1, 500);
    c.Field("width", &RoadCurve::width).Range(1, 60);
    c.Field("climb", &RoadCurve::climb).Range(-100, 100);
}

}  // namespace game
