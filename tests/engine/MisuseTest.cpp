// With no engine running, calls that need one say so once per place instead of returning
// silently, and calls that are fine without one stay quiet and still do their part.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sequence.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Light.h"
#include "engine/systems/ui/Canvas.h"
#include "engine/systems/ui/Toast.h"

using namespace eng;

namespace {

class Pinger : public Component {
public:
    int pings = 0;
    void Ping() { ++pings; }
    // Described by name, because Invoke and CancelInvoke refer to the method by a string.
    static void Describe(ClassInfo<Pinger>& c) { c.Method("Ping", &Pinger::Ping); }
};

Sequence OneFrame() { co_await NextFrame(); }

// Counts by the prefix that misuse warnings carry, so other log output does not disturb the tests.
int MisuseLines(const LogCapture& log) { return log.Count("misuse:"); }

// The members depend on one another in declaration order: the scene makes the object, and the
// object makes the component. Reordering them would use a member before it is built.
struct MisuseTest : ::testing::Test {
    // A live scene of a test's own, with no engine behind it.
    Scene scene{"loose", 0};
    GameObject* obj = scene.CreateObject("Thing");
    Pinger* pinger = obj->AddComponent<Pinger>();
};

// One call that needs an engine, with the text its warning must contain. The call gets the
// fixture, so it can use the loose object and component.
struct MisuseCase {
    const char* name;
    std::function<void(MisuseTest&)> call;
    const char* says;  // what the one warning names
};

class NoEngineMisuse : public MisuseTest, public ::testing::WithParamInterface<MisuseCase> {};

TEST_P(NoEngineMisuse, WarnsOncePerPlace) {
    LogCapture log;
    GetParam().call(*this);
    // The same function is called again, so the same place is reached twice and the second warning
    // must be held back.
    GetParam().call(*this);
    EXPECT_EQ(MisuseLines(log), 1) << "one warning, however often the place is reached";
    EXPECT_TRUE(log.Contains(GetParam().says));
    EXPECT_TRUE(log.Contains(".cpp:")) << "the warning names its place";
}

// Where a call returns something, the case also checks the fallback: a null pointer, an empty list
// or a false handle. The case name becomes part of the test name, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sites, NoEngineMisuse, ::testing::Values(
    MisuseCase{"Find", [](MisuseTest&) { EXPECT_EQ(GameObject::Find("Thing"), nullptr); }, "GameObject::Find(\"Thing\")"},
    MisuseCase{"FindWithTag", [](MisuseTest&) { EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Player").empty()); },
               "FindGameObjectsWithTag(\"Player\")"},
    MisuseCase{"MakePersistent", [](MisuseTest& t) { MakePersistent(t.obj); }, "MakePersistent(\"Thing\")"},
    MisuseCase{"Invoke", [](MisuseTest& t) { t.pinger->Invoke("Ping", 0.5f); }, "Invoke(\"Ping\")"},
    MisuseCase{"StartSequence", [](MisuseTest& t) { EXPECT_FALSE(t.pinger->StartSequence(OneFrame())); },
               "a sequence started with no engine"},
    MisuseCase{"Toast", [](MisuseTest&) { Toast::Show("Saved"); }, "Toast::Show(\"Saved\")"},
    MisuseCase{"Canvases", [](MisuseTest&) { EXPECT_TRUE(Canvas::AllCanvases().empty()); }, "Canvas::AllCanvases()"},
    MisuseCase{"Cameras", [](MisuseTest&) { EXPECT_TRUE(Camera::AllCameras().empty()); }, "Camera::AllCameras()"},
    MisuseCase{"Sun", [](MisuseTest&) { EXPECT_EQ(Light::Sun(), nullptr); }, "Light::Sun()"},
    MisuseCase{"Quit", [](MisuseTest&) { Platform::Quit(); }, "Platform::Quit()"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MisuseTest, StoppingAndDestroyingNeedNoEngine) {
    LogCapture log;
    pinger->StopAllSequences();
    pinger->CancelInvoke();
    pinger->CancelInvoke("Ping");
    // With no engine there can be no pending call, so the answer is a plain false and no warning.
    EXPECT_FALSE(pinger->IsInvoking("Ping"));
    Ref<GameObject> ref(obj);
    // In contrast to the tests with an engine, the reference is empty as soon as this returns, and
    // obj must not be used afterwards.
    Destroy(obj);  // no end of frame to wait for: it goes now
    EXPECT_FALSE(ref);
    EXPECT_EQ(MisuseLines(log), 0);
}

}  // namespace
