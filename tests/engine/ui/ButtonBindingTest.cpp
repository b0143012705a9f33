// A button bound to an operation its target cannot run is reported when the binding is made,
// and the scene-wide check finds it by the button's path.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/UiFactory.h"

using namespace eng;

namespace {

// A bind target with one method for each argument shape: none, int, float and string. `opened`
// counts calls, so a test can tell that a click really reached the component.
struct Panel : Component {
    int opened = 0;
    float speed = 0;
    void Open() { ++opened; }
    void Pick(int) {}
    void Speed(float v) { speed = v; }
    void Named(const std::string&) {}
    // These names are what a binding is matched against: "Opne" is not among them, which gives the
    // "has no method" case.
    static void Describe(ClassInfo<Panel>& c) {
        c.Method("Open", &Panel::Open);
        c.Method("Pick", &Panel::Pick);
        c.Method("Speed", &Panel::Speed);
        c.Method("Named", &Panel::Named);
    }
};

// One binding to try and the problem text expected from it, without the button's name or path,
// since the log and the scene check each put their own prefix before it.
struct BindCase {
    const char* method;
    MethodArg arg;
    std::string problem;  // "" for a call that runs
};

TEST(ButtonBinding, ACallThatCannotRunIsLoggedAsItIsBoundAndFoundByTheSceneCheck) {
    const BindCase cases[] = {
        {"Open", MethodArg::None(), ""},
        {"Pick", MethodArg::Int(3), ""},
        {"Speed", MethodArg::Int(2), ""},  // an int serves a float
        {"Named", MethodArg::String("a"), ""},
        {"Opne", MethodArg::None(), "Panel has no method Opne"},
        {"Pick", MethodArg::None(), "Panel.Pick takes an int, bound with no argument"},
        {"Pick", MethodArg::String("3"), "Panel.Pick takes an int, bound with a string"},
        {"Open", MethodArg::Int(1), "Panel.Open takes no argument, bound with an int"},
        {"Named", MethodArg::Float(1), "Panel.Named takes a string, bound with a float"},
    };
    for (const BindCase& c : cases) {
        Engine engine;
        // A build list with a single scene that builds nothing, so loading index 0 gives an empty
        // active scene and the only button in it is the one made below.
        engine.Scenes().SetBuildList({{"ui", [](Scene&) {}}});
        engine.Scenes().LoadNow(0);
        Scene& scene = *engine.Scenes().Active();
        GameObject* canvas = UiFactory::Canvas(scene, "Canvas");
        GameObject* card = UiFactory::Widget(canvas->transform(), "Card", {0.5f, 0.5f}, {0, 0}, {300, 200});
        auto* panel = card->AddComponent<Panel>();
        GameObject* b = UiFactory::Button(card->transform(), "Go", "", {0.5f, 0.5f}, {0, 0}, {100, 60});
        b->SetActive(false);  // hidden buttons are checked as well
        // Capture starts after the setup, so the counts below cover just what Bind logs.
        LogCapture log;
        b->GetComponent<Button>()->Bind(panel, c.method, c.arg);
        // The argument kind is part of the label because method names repeat: "Pick" appears three
        // times, with an int, with nothing and with a string.
        const std::string what = std::string(c.method) + " " + std::to_string(int(c.arg.kind));
        if (c.problem.empty()) {
            EXPECT_EQ(log.Lines().size(), 0u) << what;
            EXPECT_TRUE(Button::UnboundCallsIn(scene).empty()) << what;
        } else {
            // The same problem is reported in two forms: the log line names the button alone,
            // "Button Go: ", while the scene check gives its full path, "Canvas/Card/Go: ".
            EXPECT_EQ(log.Count("Button Go: " + c.problem), 1) << what;
            ASSERT_EQ(Button::UnboundCallsIn(scene).size(), 1u) << what;
            EXPECT_EQ(Button::UnboundCallsIn(scene)[0], "Canvas/Card/Go: " + c.problem) << what;
        }
    }
}

TEST(ButtonBinding, ACallWhoseTargetIsGoneCannotRun) {
    Engine engine;
    engine.Scenes().SetBuildList({{"ui", [](Scene&) {}}});
    engine.Scenes().LoadNow(0);
    Scene& scene = *engine.Scenes().Active();
    GameObject* canvas = UiFactory::Canvas(scene, "Canvas");
    // The target sits on an object of its own, outside the canvas, so destroying it leaves the
    // button alive to be asked about its binding.
    GameObject* holder = scene.CreateObject("Holder");
    auto* panel = holder->AddComponent<Panel>();
    auto* button = UiFactory::Button(canvas->transform(), "Go", "", {0.5f, 0.5f}, {0, 0}, {100, 60})->GetComponent<Button>();
    {
        LogCapture log;
        button->Bind(nullptr, "Open");
        EXPECT_EQ(log.Count("Button Go: no component to call Open on"), 1);
    }
    // Drops the null binding made above; otherwise it would still count as an unbound call in the
    // checks that follow.
    button->ClearBindings();
    button->Bind(panel, "Open");
    // Proves the binding works while its target lives, so the problem found later comes from the
    // destroy and not from a bad bind.
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(panel->opened, 1);
    EXPECT_TRUE(button->UnboundCalls().empty());
    Destroy(holder);
    // The check comes after a full frame has run, so the destroy has been carried out by then.
    // `panel` must not be used from here on.
    engine.Frame(1 / 60.f);
    ASSERT_EQ(button->UnboundCalls().size(), 1u);
    EXPECT_EQ(button->UnboundCalls()[0], "no component to call Open on");
}

}  // namespace
