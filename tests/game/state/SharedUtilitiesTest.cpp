/*
 * Checks two helpers that hold an action and run it later: ActionTimer after a wait tied to an
 * owning component, and AnimEventsDetector when AnimEnded is called by name. Simulated time comes
 * from RunFor, and the time scale decides whether a scaled wait advances.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "game/state/ActionTimer.h"
#include "game/state/AnimEventsDetector.h"

using namespace game;

namespace {
// An empty component that serves only as a timer's owner.
class Host : public eng::Component {};
}

TEST(ActionTimer, ScaledWaitsPauseWithTheGameRealTimeWaitsDoNot) {
    struct Case { bool realTime; int expectedWhilePaused; } cases[] = {{false, 0}, {true, 1}};
    for (auto& c : cases) {
        eng::Engine engine;
        auto* host = engine.Scenes().Active()->CreateObject("host")->AddComponent<Host>();
        int runs = 0;
        ActionTimer::AfterWait(host, [&] { ++runs; }, 1.0f, c.realTime);
        eng::Time::SetTimeScale(0);
        // Two seconds outlast the 1 s wait, so the real-time action runs now, while the scaled
        // wait has not advanced at all.
        engine.RunFor(2.0);
        EXPECT_EQ(runs, c.expectedWhilePaused) << "realTime=" << c.realTime;
        eng::Time::SetTimeScale(1);
        engine.RunFor(2.0);
        EXPECT_EQ(runs, 1) << "runs exactly once; realTime=" << c.realTime;
    }
}

TEST(ActionTimer, NeverRunsAfterItsOwnerIsDestroyed) {
    eng::Engine engine;
    engine.Scenes().SetBuildList({{"A", [](eng::Scene& s) { s.CreateObject("host")->AddComponent<Host>(); }},
                                  {"B", [](eng::Scene&) {}}});
    engine.Scenes().LoadNow("A");
    int runs = 0;
    ActionTimer::AfterWait(engine.Scenes().Active()->Find("host")->GetComponent<Host>(), [&] { ++runs; }, 1.0f);
    // The host goes with scene A before its 1 s wait is over; the 3 s that follow would otherwise
    // run the action.
    eng::SceneManager::LoadScene("B");
    engine.RunFor(3.0);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(ActionTimer::AfterWait(nullptr, [&] { ++runs; }, 0.1f));
}

TEST(AnimEventsDetector, EndBeforeInitDoesNothingAfterInitRunsTheAction) {
    eng::Engine engine;
    auto* d = engine.Scenes().Active()->CreateObject("stage")->AddComponent<AnimEventsDetector>();
    // True means the method was found, not that an action ran.
    EXPECT_TRUE(d->CallMethod("AnimEnded"));  // reachable by name, as animation events call it
    int runs = 0;
    d->Init([&] { ++runs; });
    d->CallMethod("AnimEnded");
    EXPECT_EQ(runs, 1);
}
