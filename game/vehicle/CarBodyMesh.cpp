#include "game/vehicle/CarBodyMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/base/MeshFactory.h"

namespace game {

using eng::Mat4;
using eng::Mesh;
using eng::Vec2;
using eng::Vec3;

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kAround = 28;   // points of a cross-section
constexpr int kAlong = 30;    // stations from tail to nose

float Smooth(float a, float b, float t) {
    t = std::clamp((t - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Height of the body's top above its floor at s (0 tail .. 1 nose), as a share of the height:
// a rounded boot, a flat deck under the cabin, a bonnet falling gently, a short nose.
float TopProfile(float s) {
    float boot = 0.72f + 0.28f * Smooth(0.0f, 0.07f, s);
    float bonnet = 1.0f - 0.16f * Smooth(0.62f, 0.93f, s);
    float nose = 1.0f - 0.4f * Smooth(0.93f, 1.0f, s);
    return std::min(boot, bonnet * nose);
}

// A rounded-box point of the cross-section at angle a (0 right, pi/2 top).
Vec2 SectionPoint(float a, float halfW, float halfH) {
    float c = std::cos(a), s = std::sin(a);
    auto shape = [](float v, float p) { return std::copysign(std::pow(std::fabs(v), p), v); };
    return {halfW * shape(c, 0.35f), halfH * shape(s, s > 0 ? 0.45f : 0.2f)};
}

// Adds the triangles of a quad so that it faces away from `inside`.
void QuadFacing(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d, const Vec3& inside) {
    Vec3 pa = m.vertices[a].position, pb = m.vertices[b].position, pc = m.vertices[c].position;
    Vec3 n = glm::cross(pb - pa, pc - pa);
    // Clockwise seen from the front, in the left-handed world: the winding normal points out.
    if (glm::dot(n, pa - inside) < 0) m.AddQuad(a, d, c, b);
    else m.AddQuad(a, b, c, d);
}

void Append(Mesh& into, const Mesh& part, const Vec3& at, const Vec3& euler = Vec3(0), const Vec3& scale = Vec3(1)) {
    Mat4 t = glm::translate(Mat4(1), at) * glm::mat4_cast(eng::math::Euler(euler.x, euler.y, euler.z)) *
             glm::scale(Mat4(1), scale);
    into.Append(part, t);
}

}  // namespace

std::shared_ptr<Mesh> CarBodyMesh(const CarShape& s) {
    auto m = std::make_shared<Mesh>("CarBody");
    const float halfL = s.length / 2;
    std::vector<float> mids;  // the middle of each cross-section: inside the shell
    for (int i = 0; i <= kAlong; ++i) {
        float t = float(i) / kAlong;
        // The ends pull in a little, so the tail and the nose are rounded in plan too.
        float end = std::pow(std::fabs(2 * t - 1), 6.0f);
        float halfW = s.width / 2 * (1 - 0.1f * end);
        float top = s.floor + s.height * TopProfile(t);
        float bottom = s.floor + 0.06f * end;
        float halfH = (top - bottom) / 2, mid = (top + bottom) / 2;
        mids.push_back(mid);
        float z = -halfL + t * s.length;
        for (int j = 0; j <= kAround; ++j) {
            float u = float(j) / kAround;
            Vec2 p = SectionPoint(2 * kPi * u - kPi / 2, halfW, halfH);
            m->AddVertex({p.x, mid + p.y, z}, {0, 1, 0}, {u, t});
        }
    }
    const int row = kAround + 1;
    for (int i = 0; i < kAlong; ++i)
        for (int j = 0; j < kAround; ++j) {
            uint32_t a = i * row + j, b = a + 1, c = a + row + 1, d = a + row;
            Vec3 inside(0, (mids[i] + mids[i + 1]) / 2, (m->vertices[a].position.z + m->vertices[d].position.z) / 2);
            QuadFacing(*m, a, b, c, d, inside);
        }
    // Flat caps at the tail and the nose.
    for (int end = 0; end < 2; ++end) {
        int i = end == 0 ? 0 : kAlong;
        Vec3 centre(0);
        for (int j = 0; j < kAround; ++j) centre += m->vertices[i * row + j].position;
        centre /= float(kAround);
        Vec3 n(0, 0, end == 0 ? -1 : 1);
        uint32_t c = m->AddVertex(centre, n, {0.5f, end ? 1.0f : 0.0f});
        std::vector<uint32_t> ring;
        for (int j = 0; j < kAround; ++j) {
            const auto& v = m->vertices[i * row + j];
            ring.push_back(m->AddVertex(v.position, n, v.uv));
        }
        for (int j = 0; j < kAround; ++j) {
            uint32_t a = ring[j], b = ring[(j + 1) % kAround];
            Vec3 pa = m->vertices[a].position, pb = m->vertices[b].position;
            Vec3 wn = glm::cross(pa - centre, pb - centre);
            if (glm::dot(wn, n) > 0) m->AddTriangle(c, a, b);
            else m->AddTriangle(c, b, a);
        }
    }
    m->RecalculateNormals();
    // The roof panel over the glass house: a flat slab, rounded at its edges by a bevel.
    float beltline = s.floor + s.height;
    float roofY = beltline + s.cabinHeight;
    float roofLen = s.cabinLength * 0.5f, roofW = s.width * 0.6f;
    auto roof = eng::MeshFactory::Box({roofW, 0.06f, roofLen});
    Append(*m, *roof, {0, roofY + 0.01f, s.cabinOffset - s.cabinLength * 0.04f});
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> CarGlassMesh(const CarShape& s) {
    auto m = std::make_shared<Mesh>("CarGlass");
    float belt = s.floor + s.height - 0.04f, top = s.floor + s.height + s.cabinHeight;
    float z0 = s.cabinOffset - s.cabinLength / 2, z1 = s.cabinOffset + s.cabinLength / 2;
    // The top is shorter than the base: the windscreen rakes back more than the rear window.
    float t0 = z0 + s.cabinLength * 0.22f, t1 = z1 - s.cabinLength * 0.3f;
    float wb = s.width * 0.44f, wt = s.width * 0.3f;
    Vec3 corners[8] = {{-wb, belt, z0}, {wb, belt, z0}, {wb, belt, z1}, {-wb, belt, z1},
                       {-wt, top, t0},  {wt, top, t0},  {wt, top, t1},  {-wt, top, t1}};
    Vec3 inside(0, (belt + top) / 2, s.cabinOffset);
    auto face = [&](int a, int b, int c, int d) {
        Vec3 n = glm::normalize(glm::cross(corners[b] - corners[a], corners[c] - corners[a]));
        if (glm::dot(n, corners[a] - inside) < 0) n = -n;
        uint32_t ia = m->AddVertex(corners[a], n, {0, 0}), ib = m->AddVertex(corners[b], n, {1, 0});
        uint32_t ic = m->AddVertex(corners[c], n, {1, 1}), id = m->AddVertex(corners[d], n, {0, 1});
        QuadFacing(*m, ia, ib, ic, id, inside);
    };
    face(0, 1, 5, 4);  // rear window
    face(3, 2, 6, 7);  // windscreen
    face(0, 3, 7, 4);  // left windows
    face(1, 2, 6, 5);  // right windows
    face(4, 5, 6, 7);  // under the roof panel
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> CarTrimMesh(const CarShape& s) {
    auto m = std::make_shared<Mesh>("CarTrim");
    const float halfL = s.length / 2, halfW = s.width / 2;
    auto box = eng::MeshFactory::Box();
    // Bumpers front and back, the grille, and sills between the wheels.
    Append(*m, *box, {0, s.floor + 0.1f, halfL - 0.02f}, {}, {s.width * 0.94f, 0.2f, 0.14f});
    Append(*m, *box, {0, s.floor + 0.1f, -halfL + 0.02f}, {}, {s.width * 0.94f, 0.2f, 0.14f});
    Append(*m, *box, {0, s.floor + s.height * 0.42f, halfL + 0.005f}, {}, {s.width * 0.42f, s.height * 0.22f, 0.04f});
    for (float x : {-halfW - 0.01f, halfW + 0.01f})
        Append(*m, *box, {x, s.floor + 0.05f, 0}, {}, {0.05f, 0.1f, 2 * s.axle - 2.2f * s.wheelRadius});
    // Mirrors at the front of the glass house.
    float mz = s.cabinOffset + s.cabinLength * 0.32f, my = s.floor + s.height + 0.12f;
    for (float x : {-halfW * 0.98f, halfW * 0.98f}) Append(*m, *box, {x, my, mz}, {}, {0.12f, 0.09f, 0.14f});
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> CarLightsMesh(const CarShape& s, bool front) {
    auto m = std::make_shared<Mesh>(front ? "Headlights" : "Taillights");
    auto box = eng::MeshFactory::Box();
    float z = front ? s.length / 2 - 0.02f : -s.length / 2 + 0.02f;
    float y = s.floor + s.height * (front ? 0.62f : 0.72f);
    for (float x : {-s.width * 0.33f, s.width * 0.33f})
        Append(*m, *box, {x, y, z + (front ? 0.03f : -0.03f)}, {}, {s.width * 0.2f, 0.1f, 0.06f});
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> TyreMesh(float radius, float width) {
    auto m = std::make_shared<Mesh>("Tyre");
    Append(*m, *eng::MeshFactory::Cylinder(radius, width, 22), {}, {0, 0, 90});
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> RimMesh(int set, float radius) {
    auto m = std::make_shared<Mesh>("Rim" + std::to_string(set));
    auto box = eng::MeshFactory::Box();
    auto cyl = eng::MeshFactory::Cylinder(1, 1, 16);
    const float face = 0.135f;  // just outside the tyre's side wall
    float r = radius * 0.72f;
    // The barrel's lip and the hub, then the spokes between them.
    Append(*m, *eng::MeshFactory::Ring(r, 0.025f, 20, 6), {face, 0, 0}, {0, 90, 0});
    Append(*m, *cyl, {face, 0, 0}, {0, 0, 90}, {r * 0.22f, 0.05f, r * 0.22f});
    struct Spokes {
        int count;
        float width;
    } spokes[4] = {{5, 0.09f}, {10, 0.035f}, {0, 0}, {3, 0.16f}};
    const Spokes& sp = spokes[std::clamp(set, 0, 3)];
    for (int k = 0; k < sp.count; ++k) {
        float a = 360.0f * k / sp.count;
        float rad = glm::radians(a);
        Vec3 at(face, std::sin(rad) * r * 0.55f, std::cos(rad) * r * 0.55f);
        Append(*m, *box, at, {-a, 0, 0}, {0.03f, sp.width, r * 0.95f});
    }
    if (set == 2) {
        // A turbine: a disc with twelve fins.
        Append(*m, *cyl, {face - 0.01f, 0, 0}, {0, 0, 90}, {r * 0.95f, 0.02f, r * 0.95f});
        for (int k = 0; k < 12; ++k) {
            float a = 30.0f * k, rad = glm::radians(a);
            Append(*m, *box, {face + 0.01f, std::sin(rad) * r * 0.6f, std::cos(rad) * r * 0.6f}, {-a + 20, 0, 0},
                   {0.02f, 0.03f, r * 0.5f});
        }
    }
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> SpoilerMesh(int option, float width) {
    if (option <= 0) return nullptr;
    auto m = std::make_shared<Mesh>("Spoiler" + std::to_string(option));
    auto box = eng::MeshFactory::Box();
    if (option == 1) {
        Append(*m, *eng::MeshFactory::Wedge({width * 0.92f, 0.08f, 0.3f}), {0, 0, 0}, {0, 180, 0});
    } else {
        float h = option == 2 ? 0.22f : 0.42f, span = option == 2 ? width * 0.9f : width * 1.02f;
        Append(*m, *box, {0, h, 0}, {-6, 0, 0}, {span, 0.05f, 0.36f});
        for (float x : {-span * 0.32f, span * 0.32f}) Append(*m, *box, {x, h / 2, 0}, {}, {0.05f, h, 0.1f});
        if (option == 3)
            for (float x : {-span / 2, span / 2}) Append(*m, *box, {x, h, 0}, {}, {0.03f, 0.2f, 0.42f});
    }
    m->MarkChanged();
    return m;
}

}  // namespace game
