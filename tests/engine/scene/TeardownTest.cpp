// Tearing down a hierarchy: every descendant's destruction hook runs once, and a child that a
// hook moves out of the dying hierarchy lives on under its new parent.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {
class Counted : public Component {
public:
    static inline int destroyed = 0;
    Ref<GameObject> rescue;     // moved under `shelter` when this component dies
    Ref<GameObject> shelter;
    void OnDestroy() override {
        ++destroyed;
        if (rescue && shelter) rescue->transform().SetParent(&shelter->transform(), false);
    }
};
}  // namespace

TEST(Teardown, EveryDescendantGoesOnceAndARescuedChildLivesOn) {
    Engine engine;
    Scene& s = *engine.Scenes().Active();
    Counted::destroyed = 0;
    GameObject* root = s.CreateObject("root");
    GameObject* shelter = s.CreateObject("shelter");
    std::vector<Ref<GameObject>> kids;
    for (int i = 0; i < 50; ++i) {
        GameObject* k = s.CreateObject("kid");
        k->transform().SetParent(&root->transform(), false);
        k->AddComponent<Counted>();
        GameObject* grandchild = s.CreateObject("grandchild");
        grandchild->transform().SetParent(&k->transform(), false);
        grandchild->AddComponent<Counted>();
        kids.emplace_back(k);
    }
    // The first child's hook moves the last child out before the teardown reaches it.
    auto* first = kids.front()->GetComponent<Counted>();
    first->rescue = kids.back().Get();
    first->shelter = shelter;
    engine.Frame(1 / 60.f);

    Destroy(root);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(Counted::destroyed, 98) << "49 children and their 49 children; the rescued pair lives";
    ASSERT_TRUE(kids.back());
    EXPECT_EQ(kids.back()->transform().Parent(), &shelter->transform());
    ASSERT_EQ(shelter->transform().ChildCount(), 1);
    EXPECT_EQ(kids.back()->transform().ChildCount(), 1);
    for (size_t i = 0; i + 1 < kids.size(); ++i) EXPECT_FALSE(kids[i]) << i;

    Destroy(shelter);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(Counted::destroyed, 100);
    EXPECT_FALSE(kids.back());
}
