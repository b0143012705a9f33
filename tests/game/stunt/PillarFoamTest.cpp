// Foam round the piers where they stand in the water: which piers get a ring, where the ring
// lies, and that it rides the water's own swells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/base/Math.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/stunt/PillarFoam.h"

using namespace game;

namespace {

struct PierCase {
    const char* what;
    const char* name;
    eng::Vec3 centre, size;
    eng::Vec3 euler;
    bool shown;
    bool ring;
};

// Water at y = 5; each pier a box mesh of its size, placed at its centre.
const PierCase kPiers[] = {
    {"standing in the water", "Pier", {0, -20, 0}, {2.5f, 60, 1.2f}, {0, 0, 0}, true, true},
    {"turned a quarter", "Pier", {60, -20, 0}, {2.5f, 60, 1.2f}, {0, 90, 0}, true, true},
    {"hanging above the water", "Pier", {120, 40, 0}, {2.5f, 60, 1.2f}, {0, 0, 0}, true, false},
    {"sunk under the water", "Pier", {180, -30, 0}, {2.5f, 20, 1.2f}, {0, 0, 0}, true, false},
    {"leaning", "Pier", {240, -20, 0}, {2.5f, 60, 1.2f}, {0, 0, 30}, true, false},
    {"hidden", "Pier", {300, -20, 0}, {2.5f, 60, 1.2f}, {0, 0, 0}, false, false},
    {"not a pier", "Rock", {360, -20, 0}, {2.5f, 60, 1.2f}, {0, 0, 0}, true, false},
};
constexpr float kWaterY = 5;

struct PillarFoamFixture : ::testing::Test {
    eng::Engine engine;
    eng::GameObject* water = nullptr;
    PillarFoam* foam = nullptr;
    std::shared_ptr<eng::Material> waterMat;

    void SetUp() override {
        eng::Scene& s = *engine.Scenes().Active();
        for (const PierCase& c : kPiers) {
            eng::GameObject* o = s.CreateObject(c.name);
            o->transform().SetPosition(c.centre);
            o->transform().SetEulerAngles(c.euler);
            o->AddComponent<eng::MeshRenderer>(eng::MeshFactory::Box(c.size), eng::Material::Lit(eng::Color::White()));
            o->SetActive(c.shown);
        }
        water = s.CreateObject("Water");
        water->transform().SetPosition({0, kWaterY, 0});
        waterMat = eng::Material::Water({0.1f, 0.4f, 0.6f, 1});
        waterMat->SetFloat("_WaveHeight", 0.9f);
        waterMat->SetFloat("_WaveSpeed", 1.4f);
        s.CreateObject("Surface", &water->transform())
            ->AddComponent<eng::MeshRenderer>(eng::MeshFactory::WaterPlane(1000), waterMat);
        foam = water->AddComponent<PillarFoam>();
    }

    eng::MeshRenderer* FoamRenderer() {
        eng::Transform* t = water->transform().Find("Foam");
        return t ? t->gameObject().GetComponent<eng::MeshRenderer>() : nullptr;
    }
};

}  // namespace

TEST_F(PillarFoamFixture, OnlyUprightShownPiersThroughTheSurfaceGetARing) {
    engine.Frame(1 / 60.f);  // the level's first frame builds the foam
    eng::MeshRenderer* r = FoamRenderer();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->mesh, nullptr);
    EXPECT_TRUE(r->gameObject().ActiveInHierarchy());
    for (const PierCase& c : kPiers) {
        // Foam near this pier: any vertex within 10 m of its centre line.
        int near = 0;
        float maxX = 0, maxZ = 0;
        for (const eng::Vertex& v : r->mesh->vertices) {
            const eng::Vec3 w = r->transform().TransformPoint(v.position);
            const float dx = std::fabs(w.x - c.centre.x), dz = std::fabs(w.z - c.centre.z);
            if (dx > 10 || dz > 10) continue;
            ++near;
            EXPECT_NEAR(w.y, kWaterY, 1e-4f) << c.what << ": the foam lies on the water";
            maxX = std::max(maxX, dx);
            maxZ = std::max(maxZ, dz);
        }
        EXPECT_EQ(near > 0, c.ring) << c.what;
        if (!c.ring || near == 0) continue;
        // The ring reaches `width` out from the pier's sides, across the way the pier is turned.
        const bool turned = std::fabs(c.euler.y) > 45;
        const float halfX = (turned ? c.size.z : c.size.x) / 2, halfZ = (turned ? c.size.x : c.size.z) / 2;
        EXPECT_NEAR(maxX, halfX + foam->width, 0.02f) << c.what;
        EXPECT_NEAR(maxZ, halfZ + foam->width, 0.02f) << c.what;
    }
}

TEST_F(PillarFoamFixture, FoamLeavesThePierItselfClearAndRidesTheWatersSwells) {
    EXPECT_EQ(foam->Build(), 2);
    eng::MeshRenderer* r = FoamRenderer();
    ASSERT_NE(r, nullptr);
    // No foam triangle covers the pier's footprint: every vertex is on or outside it.
    const PierCase& c = kPiers[0];
    for (const eng::Vertex& v : r->mesh->vertices) {
        const eng::Vec3 w = r->transform().TransformPoint(v.position);
        const float dx = std::fabs(w.x - c.centre.x), dz = std::fabs(w.z - c.centre.z);
        if (dx > 10 || dz > 10) continue;
        EXPECT_TRUE(dx >= c.size.x / 2 - 1e-3f || dz >= c.size.z / 2 - 1e-3f) << "a vertex inside the pier";
    }
    ASSERT_EQ(r->Materials().size(), 1u);
    const eng::Material& m = *r->Materials()[0];
    EXPECT_EQ(m.shader, eng::ShaderKind::Foam);
    EXPECT_TRUE(m.IsTransparent());
    EXPECT_FLOAT_EQ(m.GetFloat("_WaveHeight"), 0.9f);
    EXPECT_FLOAT_EQ(m.GetFloat("_WaveSpeed"), 1.4f);
    // A second build replaces the foam rather than adding to it.
    const size_t vertices = r->mesh->vertices.size();
    EXPECT_EQ(foam->Build(), 2);
    EXPECT_EQ(FoamRenderer()->mesh->vertices.size(), vertices);
}

TEST_F(PillarFoamFixture, NoPierInTheWaterLeavesTheFoamHidden) {
    water->transform().SetPosition({0, 200, 0});  // above every pier's top
    EXPECT_EQ(foam->Build(), 0);
    eng::MeshRenderer* r = FoamRenderer();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->gameObject().ActiveInHierarchy());
}
