// Road styles, centre lines and the road extruded along them, shared by the chunk variants and
// the free-drive map's pieces.
#include "game/scenes/FreeDrivePieces.h"

#include <algorithm>
#include <cmath>

#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/render/Material.h"
#include "engine/base/Mesh.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/scenes/GamePlayBuild.h"

namespace game {

using eng::Color;
using eng::GameObject;
using eng::Material;
using eng::Vec3;

namespace {

// Turns a centre line into a road that can be seen and driven on. StraightLine or ArcLine samples
// the points, Frames gives each point a cross-section, AddRoadAlong extrudes the mesh from these,
// and RoadCollider picks the mesh triangles the car can hit. The styles are made on first use and
// then shared, so a change to one of their materials shows on every road using it. Finished pieces
// hang under one container object, where they are found again by name.
constexpr float kRoadWidth = 10;
constexpr float kDeckThickness = 1;
constexpr float kRailHeight = 0.8f, kRailWidth = 0.4f;
// The piers reach below the sea: road pieces stand at most about 10 m above the water.
constexpr float kPierBottom = -14;
// Must stay well above the spacing of the line's points, because piers are placed at those points
// and at most one at each.
constexpr float kPierSpacing = 20;

std::shared_ptr<Material> StripedRail(const Color& a, const Color& b) {
    return Material::Lit({1, 1, 1, 1}, eng::Texture::Stripes(64, a, b));
}

eng::Scene& Holder() { return eng::SceneManager::Templates(); }

// Finds the holder or makes it on first use, so no set-up call is needed before pieces are created
// or looked up.
GameObject* Container() {
    if (GameObject* c = Holder().Find("FreeDriveTemplates")) return c;
    return Holder().CreateObject("FreeDriveTemplates");
}

}  // namespace

const RoadStyle& AsphaltStyle() {
    static const RoadStyle s{Material::Lit({0.78f, 0.78f, 0.8f, 1}, eng::Texture::Road()),
                             StripedRail({0.9f, 0.12f, 0.1f, 1}, {0.97f, 0.97f, 0.97f, 1}),
                             Material::Lit({0.58f, 0.6f, 0.64f, 1}), false};
    return s;
}

// The one style here with lamp posts; they take the pier material.
const RoadStyle& ConcreteStyle() {
    static const RoadStyle s{Material::Lit({0.95f, 0.93f, 0.86f, 1}, eng::Texture::Road()),
                             StripedRail({0.1f, 0.35f, 0.9f, 1}, {0.97f, 0.97f, 0.97f, 1}),
                             Material::Lit({0.72f, 0.7f, 0.66f, 1}), true};
    return s;
}

// The rail material is plain wood rather than stripes because AddBridgeSides also uses it for the
// posts and ropes.
const RoadStyle& PlankStyle() {
    static const RoadStyle s{Material::Lit({0.62f, 0.42f, 0.25f, 1}, eng::Texture::Noise(64, {0.55f, 0.37f, 0.22f, 1}, 0.25f, 5)),
                             Material::Lit({0.4f, 0.26f, 0.15f, 1}), Material::Lit({0.35f, 0.24f, 0.15f, 1}), false};
    return s;
}

// The pier material also colours the chords, diagonals and towers that AddBridgeSides adds.
const RoadStyle& GirderStyle() {
    static const RoadStyle s{Material::Lit({0.7f, 0.72f, 0.76f, 1}, eng::Texture::Road()),
                             StripedRail({0.98f, 0.8f, 0.1f, 1}, {0.1f, 0.1f, 0.12f, 1}),
                             Material::Lit({0.85f, 0.3f, 0.15f, 1}), false};
    return s;
}

// Rounds the number of steps up, so points are never further apart than the step, and both ends
// are included. For 10 m at step 4, ceil(2.5) = 3 steps give 4 points 3.33 m apart. The step must
// be positive, and the ends must differ for the line to have a direction.
Line StraightLine(const Vec3& a, const Vec3& b, float step) {
    const int n = std::max(1, int(std::ceil(glm::length(b - a) / step)));
    Line line;
    for (int i = 0; i <= n; ++i) line.push_back(a + (b - a) * (float(i) / n));
    return line;
}

// Works in the ground plane: the radius comes from the first end alone, and the height runs evenly
// from one end to the other. Needs at least one segment, since the count is a divisor.
Line ArcLine(const Vec3& centre, const Vec3& a, const Vec3& b, int segments) {
    const Vec3 va = a - centre, vb = b - centre;
    const float r = glm::length(glm::vec2(va.x, va.z));
    const float t0 = std::atan2(va.z, va.x);
    float sweep = std::atan2(vb.z, vb.x) - t0;
    // The difference of two angles can exceed half a turn; a full turn is added or taken off to go
    // the shorter way. From 170 to -170 degrees the raw sweep is -340, which becomes 20.
    if (sweep > eng::math::kPi) sweep -= 2 * eng::math::kPi;
    if (sweep < -eng::math::kPi) sweep += 2 * eng::math::kPi;
    Line line;
    for (int i = 0; i <= segments; ++i) {
        const float t = t0 + sweep * float(i) / segments;
        // Subtracting the centre's height cancels the one added with the centre, so the height
        // depends on the two ends only: from 0 to 4 over 16 segments, point 8 is at 2.
        line.push_back(centre + Vec3(r * std::cos(t), a.y + (b.y - a.y) * float(i) / segments - centre.y, r * std::sin(t)));
    }
    // The computed ends carry rounding errors; the exact points are put back so that adjoining
    // pieces meet without a gap.
    line.front() = a;
    line.back() = b;
    return line;
}

float LineLength(const Line& line) {
    float d = 0;
    for (size_t i = 1; i < line.size(); ++i) d += glm::length(line[i] - line[i - 1]);
    return d;
}

namespace {

// Cross-section frames along a line: level across (no banking), tilted with the slope.
std::vector<eng::PathFrame> Frames(const Line& line) {
    std::vector<eng::PathFrame> frames;
    float d = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        // The direction at a point runs from its predecessor to its successor, which splits a bend
        // evenly between both sides. The first and last points use themselves for the missing
        // neighbour.
        const Vec3 next = line[std::min(i + 1, line.size() - 1)], prev = line[i ? i - 1 : 0];
        const Vec3 forward = glm::normalize(next - prev);
        // Crossing with the world's up leaves no height in this vector, which keeps the road level
        // across. A vertical stretch would make the product zero, with nothing to normalise.
        const Vec3 right = glm::normalize(glm::cross(eng::math::kUp, forward));
        if (i > 0) d += glm::length(line[i] - line[i - 1]);
        eng::PathFrame f;
        f.position = line[i];
        f.right = right;
        f.up = glm::normalize(glm::cross(forward, right));
        f.distance = d;
        frames.push_back(f);
    }
    return frames;
}

// What the car collides with on a road along `frames`: the driving surface (sub-mesh 0) and the
// rails and slab sides (sub-mesh 1), but not the slab's underside nor its two end faces. Chunks
// meet end to end; an end face's top edge at the joint would catch a car landing hard on it.
void RoadCollider(const eng::Mesh& mesh, const std::vector<eng::PathFrame>& frames, std::vector<Vec3>& vertices,
                  std::vector<uint32_t>& indices) {
    // Needs at least two frames. These directions equal the ones Frames gives the first and last
    // points, so the end cross-sections lie in the planes tested below, to within 1 cm.
    const Vec3 startFwd = glm::normalize(frames[1].position - frames[0].position);
    const Vec3 endFwd = glm::normalize(frames.back().position - frames[frames.size() - 2].position);
    auto onEnd = [&](const Vec3& c) {
        return std::abs(glm::dot(c - frames.front().position, startFwd)) < 0.01f ||
               std::abs(glm::dot(c - frames.back().position, endFwd)) < 0.01f;
    };
    for (int sm = 0; sm < std::min(2, mesh.SubMeshCount()); ++sm) {
        const eng::SubMesh part = mesh.GetSubMesh(sm);
        for (uint32_t i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
            const Vec3 a = mesh.vertices[mesh.indices[i]].position;
            const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
            const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
            if (sm == 1) {
                const Vec3 n = glm::cross(b - a, c - a);
                // A triangle without area has no normal, and normalising a zero vector would spoil
                // the tests that follow.
                if (glm::length(n) < 1e-6f) continue;
                // A normal with y below -0.5 points within 60 degrees of straight down, as on the
                // underside; upright rail sides have y near 0 and pass this test.
                if (glm::normalize(n).y < -0.5f || (onEnd(a) && onEnd(b) && onEnd(c))) continue;
            }
            // Taken before the insert, as it is the index of the first new vertex. Corners are not
            // shared between triangles: the third one kept uses 6, 7 and 8.
            const uint32_t base = uint32_t(vertices.size());
            vertices.insert(vertices.end(), {a, b, c});
            indices.insert(indices.end(), {base, base + 1, base + 2});
        }
    }
}

}  // namespace

// The line is in the piece's space, and the road child gets no offset of its own, so the mesh,
// collider and piers all use the line's coordinates unchanged.
void AddRoadAlong(GameObject& piece, const Line& line, const RoadStyle& style) {
    GameObject* road = Holder().CreateObject("Road", &piece.transform());
    const std::vector<eng::PathFrame> frames = Frames(line);
    auto mesh = eng::MeshFactory::Extrude(frames, kRoadWidth, kDeckThickness, kRailHeight, kRailWidth, 8);
    // Material slot 1 belongs to sub-mesh 1, the rails and sides, which is the same split
    // RoadCollider relies on.
    road->AddComponent<eng::MeshRenderer>(mesh, style.surface)->SetMaterial(style.rail, 1);
    std::vector<Vec3> v;
    std::vector<uint32_t> idx;
    RoadCollider(*mesh, frames, v, idx);
    road->AddComponent<eng::MeshCollider>()->SetTriangles(std::move(v), std::move(idx));
    // Piers every 20 m along the line, and lamp posts on the right-hand side where the style
    // has them; drawn only, nothing drives into them.
    float d = 0, nextPier = kPierSpacing / 2;
    // A pier goes to the first point at or past each mark, and marks start at half a spacing so
    // that pieces laid end to end do not double up at the joint. With points every 4 m on a 40 m
    // road, the marks 10 and 30 give piers at 12 and 32.
    for (size_t i = 1; i < line.size(); ++i) {
        d += glm::length(line[i] - line[i - 1]);
        if (d < nextPier) continue;
        // Advances the mark and not the distance, so a pier placed late does not push back the
        // ones after it.
        nextPier += kPierSpacing;
        const Vec3 p = line[i];
        const float top = p.y - kDeckThickness;
        // The box is centred halfway between the slab's underside and the foot: for a road at
        // height 0 the top is -1, the centre -7.5 and the height 13.
        AddBoxModel(road->transform(), "Pier", {p.x, (top + kPierBottom) / 2, p.z}, {2.5f, top - kPierBottom, 2.5f},
                    style.pier);
        if (style.lamps) {
            const Vec3 fwd = glm::normalize(line[i] - line[i - 1]);
            // Points 5.6 m to the right of travel, just off the deck; the lamp itself hangs at
            // 0.85 of that, 4.76 m, over the road's edge.
            const Vec3 side = glm::normalize(glm::cross(eng::math::kUp, fwd)) * (kRoadWidth / 2 + 0.6f);
            AddBoxModel(road->transform(), "LampPost", p + side + Vec3(0, 3, 0), {0.25f, 6, 0.25f}, style.pier);
            AddBoxModel(road->transform(), "Lamp", p + side * 0.85f + Vec3(0, 6, 0), {1.6f, 0.3f, 0.5f},
                        Material::Glow({1, 0.92f, 0.6f, 1}));
        }
    }
}

// Reads only the line's two ends and sets boxes at fixed heights along z, so the deck must be
// straight, near height 0 and run towards positive z.
void AddBridgeSides(GameObject& piece, const Line& line, const RoadStyle& style, bool truss) {
    const Vec3 a = line.front(), b = line.back();
    const Vec3 mid = (a + b) * 0.5f;
    const float len = glm::length(b - a);
    for (float s : {-1.0f, 1.0f}) {
        // Sides stand 5.4 from the centre, 0.4 outside the deck. Towers go out to 1.15 times that,
        // 6.21, so at 1.4 wide their inner faces stay clear at 5.51.
        const float x = s * (kRoadWidth / 2 + 0.4f);
        if (truss) {
            // Steel girders: a top chord and diagonals over the rail.
            AddBoxModel(piece.transform(), "Chord", {mid.x + x, 4.5f, mid.z}, {0.5f, 0.5f, len}, style.pier);
            // Eight equal bays with a beam at the middle of each, leaning alternately to form a
            // zigzag: on a 40 m deck the centres are 2.5, 7.5 and so on to 37.5 from the start.
            for (int k = 0; k < 8; ++k) {
                GameObject* d = AddBoxModel(piece.transform(), "Diagonal",
                                            {mid.x + x, 2.3f, a.z + len * (k + 0.5f) / 8}, {0.35f, 5.2f, 0.35f}, style.pier);
                d->transform().SetLocalEulerAngles({(k % 2 ? 40.0f : -40.0f), 0, 0});
            }
        } else {
            // Rope posts of a plank bridge.
            for (int k = 0; k <= 8; ++k)
                AddBoxModel(piece.transform(), "Post", {mid.x + x, 1.2f, a.z + len * k / 8}, {0.3f, 2.4f, 0.3f}, style.rail);
            AddBoxModel(piece.transform(), "Rope", {mid.x + x, 2.2f, mid.z}, {0.12f, 0.12f, len}, style.rail);
        }
        // A tower at each end.
        for (const Vec3& end : {a, b})
            AddBoxModel(piece.transform(), "Tower", {end.x + x * 1.15f, 2.0f, end.z}, {1.4f, 18, 1.4f}, style.pier);
    }
}

// Does not look for an existing piece of that name, so callers should try FindFreeDrivePiece first
// to avoid duplicates.
GameObject* NewFreeDrivePiece(const std::string& name) { return Holder().CreateObject(name, &Container()->transform()); }

// Returns null when no piece of that name has been built yet, which tells the caller to build it.
GameObject* FindFreeDrivePiece(const std::string& name) {
    eng::Transform* t = Container()->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace game
