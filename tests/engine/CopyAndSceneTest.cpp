// Template copies, scene loads, persistent objects and asynchronous loads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/runtime/Engine.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {
// A car-like component: it points at a wheel two levels below it.
class Steering : public Component {
public:
    Ref<GameObject> wheel;
    Ref<Steering> self;
    Ref<GameObject> outside;
    float ratio = 1;
    // self and outside are not listed, yet the copy test expects both to come out right, so
    // copying must not depend on a field being described. The two listed here are read back as
    // JSON at the end of that test.
    static void Describe(ClassInfo<Steering>& c) {
        c.Field("ratio", &Steering::ratio).Field("wheel", &Steering::wheel);
    }
};

// The first Keeper claims the static pointer and becomes persistent; a later one finds the pointer
// taken and destroys itself. Both are counted, so a test can tell that the second one really was
// created.
class Keeper : public Component {
public:
    static inline Keeper* instance = nullptr;
    static inline int created = 0;
    void OnCreate() override {
        ++created;
        if (instance) {
            Destroy(&gameObject());
            return;
        }
        instance = this;
        MakePersistent(&gameObject());
    }
    void OnDestroy() override {
        // The guard matters for the duplicate: its destruction must not clear the pointer to the
        // survivor.
        if (instance == this) instance = nullptr;
    }
};
}  // namespace

TEST(Copy, ReferencesInsideTheCopyPointAtTheCopy) {
    Engine engine;
    Scene& templates = engine.Scenes().Templates();
    GameObject* car = templates.CreateObject("Car");
    GameObject* body = templates.CreateObject("Body", &car->transform());
    GameObject* wheel = templates.CreateObject("WheelFL", &body->transform());
    wheel->transform().SetLocalPosition({-1, 0, 1.5f});
    GameObject* world = engine.Scenes().Active()->CreateObject("World");
    auto* st = car->AddComponent<Steering>();
    st->wheel = wheel;
    st->self = st;
    st->outside = world;
    st->ratio = 2.5f;

    // The source lives in the templates scene, but the copy has to land in the active one, moved
    // and turned a quarter to the right.
    GameObject* copy = Instantiate(*car, {10, 0, 0}, math::Euler(0, 90, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Car(Clone)");
    EXPECT_EQ(copy->GetScene(), engine.Scenes().Active());
    auto* cst = copy->GetComponent<Steering>();
    ASSERT_NE(cst, nullptr);
    GameObject* copyWheel = &copy->transform().Find("Body/WheelFL")->gameObject();
    EXPECT_EQ(cst->wheel.Get(), copyWheel);
    EXPECT_NE(cst->wheel.Get(), wheel);
    EXPECT_EQ(cst->self.Get(), cst);
    EXPECT_EQ(cst->outside.Get(), world) << "references outside the copied hierarchy stay";
    EXPECT_FLOAT_EQ(cst->ratio, 2.5f);
    // The yaw of 90 degrees takes (x, z) to (z, -x), so the wheel's offset (-1, 0, 1.5) becomes
    // (1.5, 0, 1). Adding the copy's position (10, 0, 0) gives (11.5, 0, 1).
    Vec3 wp = copyWheel->transform().Position();
    EXPECT_NEAR(wp.x, 11.5f, 1e-4);
    EXPECT_NEAR(wp.z, 1.0f, 1e-4);

    // A copy of the copy is a copy again, with its own references.
    GameObject* again = Instantiate(*copy);
    EXPECT_EQ(again->Name(), "Car(Clone)(Clone)");
    EXPECT_EQ(again->GetComponent<Steering>()->wheel.Get(), &again->transform().Find("Body/WheelFL")->gameObject());

    // Fields are readable through the class description.
    nlohmann::json j;
    cst->Type().Field("ratio")->get(*cst, j);
    EXPECT_EQ(j.get<float>(), 2.5f);
    // A reference reads as the name of the object it points at, not as a nested object.
    cst->Type().Field("wheel")->get(*cst, j);
    EXPECT_EQ(j.get<std::string>(), "WheelFL");
}

TEST(Copy, DestroyedTargetsReadAsEmpty) {
    Engine engine;
    GameObject* a = engine.Scenes().Active()->CreateObject("a");
    // The Ref follows the object without keeping it alive, and turns empty once the destruction is
    // carried out.
    Ref<GameObject> r = a;
    EXPECT_TRUE(r);
    Destroy(a);
    EXPECT_TRUE(r) << "still there until the end of the frame";
    engine.Frame(1 / 60.f);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.Get(), nullptr);
}

TEST(Copy, DelayedDestruction) {
    Engine engine;
    Ref<GameObject> r = engine.Scenes().Active()->CreateObject("a");
    Destroy(r.Get(), 1.0f);
    // 0.9 s falls short of the one-second delay and 1.1 s in total is past it, so rounding to
    // whole frames cannot decide the result.
    engine.RunFor(0.9);
    EXPECT_TRUE(r);
    engine.RunFor(0.2);
    EXPECT_FALSE(r);
}

TEST(Scenes, LoadDestroysObjectsButKeepsPersistentOnesAndSecondCopiesDestroyThemselves) {
    Engine engine;
    // Statics outlive an Engine. A leftover pointer would make the first Keeper here destroy
    // itself, and a leftover count would upset the check for 2.
    Keeper::instance = nullptr;
    Keeper::created = 0;
    auto withKeeper = [](Scene& s) {
        s.CreateObject("Level");
        s.CreateObject("music")->AddComponent<Keeper>();
    };
    engine.Scenes().SetBuildList({{"A", withKeeper}, {"B", withKeeper}});
    engine.Scenes().LoadNow("A");
    // Held as a Ref so that it can still be asked after the load has destroyed the object.
    Ref<GameObject> level = engine.Scenes().Active()->Find("Level");
    Keeper* first = Keeper::instance;
    ASSERT_NE(first, nullptr);

    EXPECT_TRUE(SceneManager::LoadScene("B"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A") << "loads take effect at the end of the frame";
    engine.Frame(1 / 60.f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    EXPECT_FALSE(level);
    EXPECT_EQ(Keeper::instance, first);
    // One more frame lets the duplicate that came with B finish its deferred destruction before
    // the objects are counted.
    engine.Frame(1 / 60.f);
    EXPECT_EQ(Keeper::created, 2);
    int musics = 0;
    // Both scenes are searched, because the survivor has moved to the persistent one while a
    // duplicate would sit in the active one.
    for (Scene* s : {engine.Scenes().Active(), &engine.Scenes().Persistent()})
        for (auto& o : s->Objects())
            if (o->Name() == "music") ++musics;
    EXPECT_EQ(musics, 1) << "exactly one copy survives";
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
}

TEST(Scenes, AsyncLoadReportsNinetyPercentAndWaitsForActivation) {
    Engine engine;
    engine.Scenes().SetBuildList({{"A", [](Scene&) {}}, {"B", [](Scene& s) { s.CreateObject("b"); }}});
    engine.Scenes().LoadNow(0);
    std::string changedFrom;
    // Connected after A is loaded, so that changedFrom can only come from the switch to B.
    engine.Scenes().activeSceneChanged.Connect([&](const std::string& prev, Scene&) { changedFrom = prev; });
    auto op = SceneManager::LoadSceneAsync("B");
    // Set before the first frame runs, or the load could activate B by itself.
    op->allowSceneActivation = false;
    for (int i = 0; i < 30; ++i) engine.Frame(1 / 60.f);
    // Progress stays at 0.9 while activation is held back, even after 30 frames, so code that
    // waits for isDone before allowing activation would wait forever.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    op->allowSceneActivation = true;
    // A single frame is enough to activate the scene once it is allowed.
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    EXPECT_EQ(changedFrom, "A");
}
