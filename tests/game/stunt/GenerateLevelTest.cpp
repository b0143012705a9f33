/*
 * Builds small stunt levels from a GenerateLevel descriptor in a bare engine, and checks the root
 * object it returns and the copies placed under it. The descriptor pairs a list of objects with a
 * list of poses by index; the level number comes from CurrentRun(), which outlives each engine, so
 * it has to be set before generating and put back afterwards. The last test goes the other way: it
 * captures poses from scene objects, then swaps those objects for templates with matching names.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/state/RunState.h"
#include "game/stunt/GenerateLevel.h"

using namespace game;

namespace {

// One level descriptor with a single template "Ramp" recorded at a given local position.
struct Level {
    // Has to stay the first member: members are initialised in the order they are declared, and
    // both pointers below are created through the engine.
    eng::Engine engine;
    eng::GameObject* ramp = engine.Scenes().Templates().CreateObject("Ramp");
    GenerateLevel* gen = engine.Scenes().Active()->CreateObject("desc")->AddComponent<GenerateLevel>();

    // Adds one entry to each of the two lists, so object 0 has pose 0. The x scale of 2 differs
    // from the default, which lets a test tell the recorded scale from the root's.
    Level(eng::Vec3 at) {
        gen->currentLevelName = "Level";
        gen->spawningObjects.push_back(ramp);
        LevelObjectsTransform t;
        t.objectPosition = at;
        t.objectScale = {2, 1, 1};
        gen->spawningObjectsTransform.push_back(t);
    }
};

}  // namespace

TEST(GenerateLevel, GrowsTheLevelAndLowersItByIndex) {
    // The levels sit on both sides of each change in height: 4, 5 and 6 show that 5 alone dips by
    // 0.3, 12 and 13 mark the start of the 0.6 drop, 20 interrupts it with 0.3, and 39 and 40 mark
    // its end.
    struct Case { int level; float rootY; } cases[] = {
        {0, 0}, {3, 0}, {4, 0}, {5, -0.3f}, {6, 0}, {12, 0}, {13, -0.6f}, {15, -0.6f}, {19, -0.6f},
        {20, -0.3f}, {21, -0.6f}, {39, -0.6f}, {40, 0}, {49, 0}};
    for (auto& c : cases) {
        Level lv({10, 0, 0});
        CurrentRun().level.Current_Level = c.level;
        eng::GameObject* root = lv.gen->GenerateObjectsandTransform();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Name(), "Level");
        EXPECT_NEAR(root->transform().Position().y, c.rootY, 1e-5) << "level " << c.level;
        ASSERT_EQ(root->transform().ChildCount(), 1);
        eng::Transform* ramp = root->transform().GetChild(0);
        EXPECT_EQ(ramp->gameObject().Name(), "Ramp(Clone)");
        // The recorded x of 10 is local to the root, whose scale is 1.2, giving 12 in the world; a
        // pose applied as a world position would stay at 10. The scale follows the same way, 2
        // times 1.2 being 2.4.
        EXPECT_NEAR(ramp->Position().x, 12.0f, 1e-4) << "level " << c.level;
        // The recorded y is 0, so the copy's height is the root's own: the lowering has to carry
        // over to the children.
        EXPECT_NEAR(ramp->Position().y, c.rootY, 1e-4) << "level " << c.level;
        EXPECT_NEAR(ramp->LossyScale().x, 2.4f, 1e-4);
    }
    CurrentRun().level.Current_Level = 0;
}

TEST(GenerateLevel, EmptyLevelStillGivesAScaledLoweredRoot) {
    Level lv({0, 0, 0});
    // Empties both lists, the object and its pose, yet generating must still return a root with
    // the scale and the height of level 15.
    lv.gen->ClearAllData();
    CurrentRun().level.Current_Level = 15;
    eng::GameObject* root = lv.gen->GenerateObjectsandTransform();
    EXPECT_EQ(root->transform().ChildCount(), 0);
    EXPECT_NEAR(root->transform().LocalScale().x, 1.2f, 1e-6);
    EXPECT_NEAR(root->transform().Position().y, -0.6f, 1e-6);
    CurrentRun().level.Current_Level = 0;
}

TEST(GenerateLevel, ObjectsWithoutAPoseAreSkipped) {
    Level lv({1, 0, 0});
    lv.gen->spawningObjects.push_back(lv.ramp);  // two objects, one pose
    eng::GameObject* root = lv.gen->GenerateObjectsandTransform();
    EXPECT_EQ(root->transform().ChildCount(), 1);
}

// Capturing appends one pose per object and doesn't clear the list first, so two objects captured
// twice give four poses, and indices 0 and 1 still belong to the first and second object.
TEST(GenerateLevel, CaptureTwiceDoublesThePosesAndKeepsTheFirstHalf) {
    eng::Engine engine;
    eng::Scene& s = *engine.Scenes().Active();
    auto* gen = s.CreateObject("desc")->AddComponent<GenerateLevel>();
    eng::GameObject* a = s.CreateObject("Ramp(Clone)");
    eng::GameObject* b = s.CreateObject("Coin(Clone)(Clone)");
    a->transform().SetLocalPosition({1, 2, 3});
    b->transform().SetLocalPosition({4, 5, 6});
    b->transform().SetLocalScale({2, 2, 2});
    gen->spawningObjects = {a, b};
    gen->GetObjectsTransform();
    gen->GetObjectsTransform();
    ASSERT_EQ(gen->spawningObjectsTransform.size(), 4u);
    EXPECT_EQ(gen->spawningObjectsTransform[0].objectPosition, eng::Vec3(1, 2, 3));
    EXPECT_EQ(gen->spawningObjectsTransform[1].objectPosition, eng::Vec3(4, 5, 6));
    EXPECT_EQ(gen->spawningObjectsTransform[1].objectScale, eng::Vec3(2, 2, 2));

    // Rebinding: "Coin(Clone)(Clone)" finds the last template named "Coin"; the ramp has none.
    eng::GameObject* coin1 = engine.Scenes().Templates().CreateObject("Coin");
    // With Gate between the two Coins, neither a first match (coin1) nor a match by index (Gate at
    // 1) can pass for the last match.
    eng::GameObject* coin2 = engine.Scenes().Templates().CreateObject("Coin");
    eng::GameObject* other = engine.Scenes().Templates().CreateObject("Gate");
    gen->templatesContainer = {coin1, other, coin2};
    gen->PickupTemplates();
    // An object whose name matches no template keeps its old reference; it is not set to null or
    // removed, so the indices still line up with the poses.
    EXPECT_EQ(gen->spawningObjects[0].Get(), a);
    EXPECT_EQ(gen->spawningObjects[1].Get(), coin2);
    gen->ClearOnlyTemplatesList();
    EXPECT_TRUE(gen->templatesContainer.empty());
    EXPECT_EQ(gen->spawningObjects.size(), 2u);
    gen->ClearAllData();
    EXPECT_TRUE(gen->spawningObjects.empty());
    EXPECT_TRUE(gen->spawningObjectsTransform.empty());
}
