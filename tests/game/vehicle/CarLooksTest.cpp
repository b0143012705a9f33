// The roster cars' procedural models: closed shells facing out, every option the garage offers,
// the shared rim and glass materials, distinct body skins.
#include <gtest/gtest.h>

#include <set>

#include "engine/runtime/Engine.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/scenes/CarTemplates.h"
#include "game/vehicle/CarBodyMesh.h"
#include "game/vehicle/CarLooks.h"

using namespace game;

namespace {

// Signed volume of a mesh (positive when its triangles wind outward) and how many triangles
// wind against their own vertex normals.
void Shell(const eng::Mesh& m, double& volume, int& flipped) {
    // Each triangle forms a tetrahedron with the origin, of signed volume a · (b × c) / 6. Over a
    // closed mesh the parts outside cancel, so the sum is the enclosed volume wherever the origin
    // lies; a unit cube wound outward gives 1. With a hole in the mesh the sum would depend on the
    // origin.
    volume = 0;
    flipped = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const auto &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &c = m.vertices[m.indices[i + 2]];
        eng::Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle with almost no area has no usable direction, and its near-zero dot product
        // could be counted as flipped by the <= 0 test below.
        if (glm::length(n) < 1e-9f) continue;
        if (glm::dot(n, a.normal + b.normal + c.normal) <= 0) ++flipped;
        volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6.0;
    }
}

}  // namespace

// Walks the whole roster and finds parts by their transform paths, so renaming a node in the
// template breaks this test. The trace carries the car's key, which tells which car a failure
// belongs to.
TEST(CarLooksTest, EveryCarHasAClosedOutwardBodyWithEveryOption) {
    eng::Engine engine;
    for (int i = 0; i < game::CarCount(); ++i) {
        SCOPED_TRACE(game::CarRoster()[i].key);
        eng::GameObject* car = game::PlayerCarTemplate(i);
        ASSERT_NE(car, nullptr);
        auto* body = car->transform().Find("Body")->gameObject().GetComponent<eng::MeshRenderer>();
        ASSERT_TRUE(body && body->mesh);
        double volume = 0;
        int flipped = 0;
        Shell(*body->mesh, volume, flipped);
        const auto& m = game::CarRoster()[i];
        EXPECT_EQ(flipped, 0);
        // Most of the box the body fits in, less the rounding.
        EXPECT_GT(volume, 0.5 * m.size.x * m.size.y * m.size.z);
        // The upper limit adds the cabin height to the box, with a fifth to spare, so a shell
        // counted twice or badly oversized fails.
        EXPECT_LT(volume, 1.2 * m.size.x * (m.size.y + m.cabinHeight) * m.size.z);
        for (int k = 0; k < game::kRimSets; ++k) {
            auto* set = car->transform().Find("Rims/Rim" + std::to_string(k));
            ASSERT_NE(set, nullptr) << k;
            // A fresh template shows rim set 0 and keeps the other sets present but inactive.
            EXPECT_EQ(set->gameObject().ActiveSelf(), k == 0);
            auto* rim = set->Find("FL/Rim")->gameObject().GetComponent<eng::MeshRenderer>();
            ASSERT_NE(rim, nullptr);
            EXPECT_EQ(rim->Materials()[0], game::RimMaterial()) << "every rim shares rimMat";
        }
        for (int k = 0; k < game::kSpoilers; ++k) {
            auto* sp = car->transform().Find("Spoilers/Spoiler" + std::to_string(k));
            ASSERT_NE(sp, nullptr) << k;
            // Spoiler0 still exists as a node, so options can be looked up by number without a
            // gap; it just carries no renderer.
            EXPECT_EQ(sp->gameObject().GetComponent<eng::MeshRenderer>() != nullptr, k > 0) << "option 0 is no wing";
        }
        auto* glass = car->transform().Find("Cabin")->gameObject().GetComponent<eng::MeshRenderer>();
        ASSERT_NE(glass, nullptr);
        EXPECT_EQ(glass->Materials()[0], game::GlassMaterial()) << "every window shares GlassMat";
    }
}

TEST(CarLooksTest, SixDistinctSkinsPerCarThePlainOneFirst) {
    for (int car : {0, 6}) {
        const auto& skins = game::BodyTextures(car);
        ASSERT_EQ(int(skins.size()), game::kBodyTextures);
        std::set<std::vector<uint8_t>> distinct;
        // The set holds whole pixel buffers, so two identical skins collapse into one entry and
        // the count falls short.
        for (const auto& t : skins) distinct.insert(t->Pixels());
        EXPECT_EQ(int(distinct.size()), game::kBodyTextures) << "no two skins alike";
        for (uint8_t b : skins[0]->Pixels()) ASSERT_EQ(b, 255) << "skin 0 leaves the paint as it is";
    }
    EXPECT_NE(game::BodyTextures(0)[5]->Pixels(), game::BodyTextures(6)[5]->Pixels()) << "each car its own number";
    // Comparing addresses shows that an index past the roster falls back to car 0's own list, not
    // to a copy of it.
    EXPECT_EQ(&game::BodyTextures(99), &game::BodyTextures(0));
}

TEST(CarLooksTest, PartsFaceOutward) {
    // The shape is filled by position, so reordering CarShape's fields would silently change the
    // car being tested.
    game::CarShape s{4.2f, 1.8f, 0.5f, 0.32f, 1.7f, 0.44f, -0.3f, 0.35f, 1.5f, 0.92f};
    struct Case {
        const char* what;
        std::shared_ptr<eng::Mesh> mesh;
    } cases[] = {{"body", game::CarBodyMesh(s)}, {"tyre", game::TyreMesh(0.35f, 0.26f)}};
    for (auto& c : cases) {
        double volume = 0;
        int flipped = 0;
        Shell(*c.mesh, volume, flipped);
        EXPECT_EQ(flipped, 0) << c.what;
        EXPECT_GT(volume, 0) << c.what;
    }
    // Agrees with the template check above, where option 0 has no renderer.
    EXPECT_EQ(game::SpoilerMesh(0, 1.8f), nullptr);
    for (int k = 0; k < game::kRimSets; ++k) EXPECT_FALSE(game::RimMesh(k, 0.35f)->indices.empty()) << k;
}
