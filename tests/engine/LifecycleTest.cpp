// The hook order of components across creation, first run, updates, physics steps and destruction.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {
// Points at the running test's log. While it is null, Recorder hooks write nothing.
std::vector<std::string>* g_log = nullptr;

// Writes one "tag:hook" line for each hook it receives, so a test can compare whole call orders as
// a list of strings.
class Recorder : public Component {
public:
    static inline std::string nextTag = "?";
    // The tag is taken when the component is constructed, so nextTag must be set before
    // AddComponent. That is early enough for OnCreate, which can run inside AddComponent.
    std::string tag = nextTag;
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* what) {
        if (g_log) g_log->push_back(tag + ":" + what);
    }
};

struct LifecycleTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
    Scene& scene() { return *engine.Scenes().Active(); }
    void SetUp() override { g_log = &log; }
    // The log is declared after the engine and so is destroyed before it. Clearing the pointer
    // here keeps hooks that run while the engine shuts down from writing into a dead vector.
    void TearDown() override { g_log = nullptr; }
    // Sets the tag first and then adds the component; on a visible object the create and enable
    // hooks have already run when this returns.
    Recorder* Make(const std::string& name, Transform* parent = nullptr) {
        Recorder::nextTag = name;
        return scene().CreateObject(name, parent)->AddComponent<Recorder>();
    }
};
}  // namespace

TEST_F(LifecycleTest, OrderAcrossCreationFramesAndDestruction) {
    Recorder* a = Make("a");
    // Both hooks run inside AddComponent, with no frame needed. OnStart waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable"}));
    log.clear();

    // A 1/50 s frame holds exactly one physics step, which comes before the frame update.
    engine.Frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:physics", "a:update", "a:late"}));
    log.clear();

    engine.Frame(0.005f);  // no physics step due
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "a:late"}));
    log.clear();

    Destroy(&a->gameObject());
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    // The frame carries out the pending destruction. Disable comes before destroy, so a component
    // can undo its OnEnable work first.
    engine.Frame(0.005f);
    // An object whose destruction is asked for gets no more updates.
    EXPECT_EQ(log, (std::vector<std::string>{"a:disable", "a:destroy"}));
    log.clear();
    engine.Frame(0.005f);
    EXPECT_TRUE(log.empty());
}

TEST_F(LifecycleTest, HiddenObjectsAreCreatedWhenFirstShownAndStartOnlyOnce) {
    GameObject* go = scene().CreateObject("hidden");
    go->SetActive(false);
    Recorder::nextTag = "h";
    // Added to a hidden object, the component is constructed but gets no hook, not even OnCreate,
    // until the object is shown.
    go->AddComponent<Recorder>();
    engine.Frame(0.02f);
    EXPECT_TRUE(log.empty());

    go->SetActive(true);
    engine.Frame(0.005f);
    // Hidden and shown again with no frame between: disable and enable both run at once, but
    // create and start are not repeated.
    go->SetActive(false);
    go->SetActive(true);
    engine.Frame(0.005f);
    EXPECT_EQ(log, (std::vector<std::string>{"h:create", "h:enable", "h:start", "h:update", "h:late",
                                             "h:disable", "h:enable", "h:update", "h:late"}));
}

TEST_F(LifecycleTest, ParentHiddenHidesChildrenAndDisabledComponentsSkipUpdates) {
    Make("p");
    Recorder* c = Make("c", &scene().Find("p")->transform());
    engine.Frame(0.005f);
    log.clear();
    scene().Find("p")->SetActive(false);
    EXPECT_FALSE(c->gameObject().ActiveInHierarchy());
    // The hooks run inside SetActive, the parent's before the child's.
    EXPECT_EQ(log, (std::vector<std::string>{"p:disable", "c:disable"}));
    scene().Find("p")->SetActive(true);
    // Drops the enable lines from showing the parent, so that only the effect of disabling the
    // child is compared.
    log.clear();
    c->SetEnabled(false);
    engine.Frame(0.005f);
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable", "p:update", "p:late"}));
}

TEST_F(LifecycleTest, BuilderDefersHooksUntilTheSceneIsWired) {
    engine.Scenes().SetBuildList({{"Built", [this](Scene& s) {
                                       Recorder::nextTag = "b";
                                       s.CreateObject("b")->AddComponent<Recorder>();
                                       // Logged after AddComponent has returned, yet expected
                                       // first: inside a builder the hooks are held back until the
                                       // whole function is done. A hook can therefore rely on
                                       // objects the builder makes later.
                                       log.push_back("wired");
                                   }}});
    engine.Scenes().LoadNow("Built");
    EXPECT_EQ(log, (std::vector<std::string>{"wired", "b:create", "b:enable"}));
}

// Components of hidden objects, and ones never started, get no frame hooks at all, whichever
// way they came to be hidden; shown again they run in scene order with the others.
TEST_F(LifecycleTest, HiddenAndNeverStartedComponentsNeverRun) {
    // Each row pairs one way of hiding the "started" object with its exact reverse, so the same
    // checks run for all three.
    struct Case {
        const char* what;
        std::function<void(GameObject&)> hide, show;
    } cases[] = {
        {"object hidden", [](GameObject& o) { o.SetActive(false); }, [](GameObject& o) { o.SetActive(true); }},
        {"parent hidden", [](GameObject& o) { o.transform().Parent()->gameObject().SetActive(false); },
         [](GameObject& o) { o.transform().Parent()->gameObject().SetActive(true); }},
        {"component disabled", [](GameObject& o) { o.GetComponent<Recorder>()->SetEnabled(false); },
         [](GameObject& o) { o.GetComponent<Recorder>()->SetEnabled(true); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Make("first");
        GameObject* parent = scene().CreateObject("parent");
        Recorder* started = Make("started", &parent->transform());
        GameObject* never = scene().CreateObject("never", &parent->transform());
        // This object has its own hidden flag, so showing the parent again in the second case does
        // not show it.
        never->SetActive(false);
        Recorder::nextTag = "never";
        never->AddComponent<Recorder>();  // hidden from birth: never created, never started
        Make("last");
        engine.Frame(0.005f);
        log.clear();

        c.hide(started->gameObject());
        // Hiding writes disable lines of its own; only what the frames add is of interest.
        log.clear();
        // Frames of 0.02 s make physics steps due as well, so OnPhysicsStep is covered along with
        // the updates.
        for (int i = 0; i < 3; ++i) engine.Frame(0.02f);
        for (auto& line : log) {
            // Passes only if the line begins with one of the two visible tags, so any line from
            // "started" or "never" fails.
            EXPECT_EQ(line.rfind("first:", 0) == 0 || line.rfind("last:", 0) == 0, true) << line;
        }
        log.clear();

        c.show(started->gameObject());
        log.clear();
        engine.Frame(0.005f);
        // The component takes its old place between its neighbours and does not go to the end of
        // the list. All updates run before the first late update.
        EXPECT_EQ(log, (std::vector<std::string>{"first:update", "started:update", "last:update", "first:late",
                                                 "started:late", "last:late"}));
        never->SetActive(true);
        log.clear();
        engine.Frame(0.005f);
        // Start runs ahead of every update in the frame. After that "never" follows "started", its
        // elder sibling, and comes before "last".
        EXPECT_EQ(log, (std::vector<std::string>{"never:start", "first:update", "started:update", "never:update",
                                                 "last:update", "first:late", "started:late", "never:late",
                                                 "last:late"}))
            << "shown at last, it starts and runs in its place";
        // Empties the scene so that the next case can use the same names and begins with no
        // leftover recorders.
        for (auto* root : scene().RootObjects()) DestroyImmediate(root);
        engine.Frame(0.005f);
        log.clear();
    }
}
