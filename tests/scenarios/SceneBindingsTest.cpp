// Every button of every scene calls an operation its target has: buttons are bound by operation
// name, so a misspelt or moved operation would otherwise show only when a player presses it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/Button.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/scenes/RaceBuild.h"
#include "tests/scenarios/MainMenuFixture.h"

using namespace game;

namespace {

struct Checked {
    std::string unbound;  // every bound call that cannot run, one line each
    int calls = 0;        // bound calls looked at
    int errorLines = 0;   // bindings logged as they were made
};

// Runs `load` in a fresh world and checks the bound calls of the scene just built, of the
// persistent objects and of the templates.
Checked CheckAfter(const std::function<void(eng::Engine&)>& load) {
    struct World : MenuSceneWorld<MenuRunValues> {
        World() : MenuSceneWorld(false) {}
    } world;
    MainMenu::Returning();
    eng::LogCapture log;
    load(world.engine);
    world.engine.Frame(1 / 60.f);  // what the scene's first frame makes is bound as well
    Checked out;
    out.errorLines = log.Count("Button ");
    auto& scenes = world.engine.Scenes();
    for (eng::Scene* s : {scenes.Active(), &scenes.Persistent(), &scenes.Templates()}) {
        if (!s) continue;
        for (const std::string& line : eng::Button::UnboundCallsIn(*s)) out.unbound += "\n  " + s->Name() + ": " + line;
        for (const eng::Button* b : s->FindObjectsOfType<eng::Button>(true)) out.calls += int(b->BoundCalls().size());
    }
    return out;
}

}  // namespace

TEST(SceneBindings, EveryButtonOfEverySceneCallsAnOperationItsTargetHas) {
    // The scenes that need the values the menu leaves before they load; the rest load as they are.
    const std::map<std::string, std::function<void()>> before{
        {"GamePlay", [] { std::string e; EXPECT_TRUE(PrepareGamePlay(0, 0, false, e)) << e; }},
        {"GamePlay_Multiplayer", [] { std::string e; EXPECT_TRUE(PrepareRace(40, 0, false, e)) << e; }},
    };
    eng::SceneLoader names;
    InstallBuildList(names);
    ASSERT_GE(names.SceneCountInBuild(), 7);
    int total = 0;
    for (int i = 0; i < names.SceneCountInBuild(); ++i) {
        const std::string name = names.NameOf(i);
        const Checked c = CheckAfter([&](eng::Engine& engine) {
            if (auto it = before.find(name); it != before.end()) it->second();
            ASSERT_TRUE(engine.Scenes().LoadNow(i)) << name;
        });
        EXPECT_EQ(c.unbound, "") << name << ": buttons bound to what their target cannot do";
        EXPECT_EQ(c.errorLines, 0) << name << ": bindings reported while the scene was built";
        std::printf("%s: %d bound calls checked\n", name.c_str(), c.calls);
        total += c.calls;
    }
    // The menus alone bind well over a hundred: a check that saw none would prove nothing.
    EXPECT_GT(total, 100);
}
