// Time scale, timed sequences and delayed calls by name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {
// Holds sequences that each wait in a different way and then raise a counter, so a test can tell
// which of them got past its wait.
class Waiter : public Component {
public:
    int scaledDone = 0, realDone = 0, physicsSteps = 0, calls = 0, chained = 0;
    Sequence Scaled(float s) {
        co_await Wait(s);
        ++scaledDone;
    }
    Sequence Real(float s) {
        co_await WaitRealtime(s);
        ++realDone;
    }
    Sequence Physics(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextPhysicsStep();
            ++physicsSteps;
        }
    }
    // Static, and counting through a pointer, so the result can still be read after the owner is
    // destroyed. The int must outlive the sequence.
    static Sequence Doomed(int* out) {
        co_await Wait(1.0f);
        ++*out;
    }
    Sequence First() {
        co_await NextFrame();
        // The new sequence is started from inside a running one, which then ends. The scheduler
        // must cope with its set of sequences changing while it resumes them.
        StartSequence(Second());  // a sequence starts the next as its last step
    }
    Sequence Second() {
        co_await Wait(0.5f);
        ++chained;
    }
    void Ping() { ++calls; }
    static void Describe(ClassInfo<Waiter>& c) { c.Method("Ping", &Waiter::Ping); }
};

struct SequenceTest : ::testing::Test {
    Engine engine;
    Waiter* w = nullptr;
    void SetUp() override { w = engine.Scenes().Active()->CreateObject("w")->AddComponent<Waiter>(); }
};
}  // namespace

TEST_F(SequenceTest, TimeScaleZeroStopsScaledWaitsAndPhysicsButNotRealtime) {
    w->StartSequence(w->Scaled(1.0f));
    w->StartSequence(w->Real(1.0f));
    // Asks for far more steps than the test runs, so this sequence is still waiting when time is
    // stopped.
    w->StartSequence(w->Physics(1000));
    engine.RunFor(0.5);
    int stepsBefore = w->physicsSteps;
    // Half a second at 50 physics steps per second.
    EXPECT_EQ(stepsBefore, 25);
    Time::SetTimeScale(0);
    engine.RunFor(2.0);
    EXPECT_EQ(w->scaledDone, 0);
    // The realtime wait saw 0.5 s and then 2 s more, well past its 1 s, although scaled time stood
    // still.
    EXPECT_EQ(w->realDone, 1);
    EXPECT_EQ(w->physicsSteps, stepsBefore);
    EXPECT_DOUBLE_EQ(Time::Now(), engine.GetClock().Time());
    Time::SetTimeScale(1);
    // The scaled wait had used 0.5 s of its 1 s before the stop, so 0.55 s more completes it. Time
    // spent at scale zero counts for nothing.
    engine.RunFor(0.55);
    EXPECT_EQ(w->scaledDone, 1);
    EXPECT_GT(w->physicsSteps, stepsBefore);
}

TEST_F(SequenceTest, ScaledTimeIsCappedPerFrame) {
    engine.Frame(2.0f);
    // One long frame moves scaled time by at most a third of a second, while the unscaled delta
    // reports the full 2 s.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 2.0f);
}

TEST_F(SequenceTest, SequenceOfADestroyedOwnerNeverResumes) {
    int resumed = 0, control = 0;
    w->StartSequence(Waiter::Doomed(&resumed));
    auto* other = engine.Scenes().Active()->CreateObject("other")->AddComponent<Waiter>();
    other->StartSequence(Waiter::Doomed(&control));
    engine.RunFor(0.5);
    // Destroyed halfway through the 1 s wait, so the sequence is still pending when its owner
    // goes.
    Destroy(&w->gameObject());
    engine.RunFor(2.0);
    EXPECT_EQ(engine.Scenes().Active()->Find("w"), nullptr);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(control, 1) << "the same wait on a live owner does resume";
}

TEST_F(SequenceTest, HidingTheOwnerStopsItsSequencesForGood) {
    w->StartSequence(w->Scaled(1.0f));
    engine.RunFor(0.5);
    w->gameObject().SetActive(false);
    // Shown again at once, with no frame between. Hiding alone ends the sequence, and showing does
    // not bring it back.
    w->gameObject().SetActive(true);
    engine.RunFor(2.0);
    EXPECT_EQ(w->scaledDone, 0);
    // The sequence is gone from the scheduler and not merely paused.
    EXPECT_EQ(engine.Sequences().RunningCount(*w), 0);
}

TEST_F(SequenceTest, ASequenceCanStartAnotherAsItsLastStep) {
    w->StartSequence(w->First());
    engine.RunFor(0.4);
    EXPECT_EQ(w->chained, 0);
    // 0.7 s in total, enough for the one frame First waits and the 0.5 s of Second.
    engine.RunFor(0.3);
    EXPECT_EQ(w->chained, 1);
}

TEST_F(SequenceTest, DelayedCallByNameRunsOnceAfterItsDelayAndCanBeCancelled) {
    w->Invoke("Ping", 2.0f);
    engine.RunFor(1.9);
    EXPECT_EQ(w->calls, 0);
    EXPECT_TRUE(w->IsInvoking("Ping"));
    engine.RunFor(0.2);
    EXPECT_EQ(w->calls, 1);
    // A further 3 s would show a second call if the delayed call repeated.
    engine.RunFor(3.0);
    EXPECT_EQ(w->calls, 1);

    w->Invoke("Ping", 1.0f);
    w->CancelInvoke("Ping");
    engine.RunFor(2.0);
    EXPECT_EQ(w->calls, 1);

    LogCapture logs;
    w->Invoke("NoSuchMethod", 0.1f);
    // An unknown name is reported by Invoke itself; no frame runs before this check.
    EXPECT_TRUE(logs.Contains("NoSuchMethod"));
}

TEST_F(SequenceTest, DelayedCallsWaitInScaledTime) {
    w->Invoke("Ping", 1.0f);
    Time::SetTimeScale(0);
    engine.RunFor(3.0);
    EXPECT_EQ(w->calls, 0);
    Time::SetTimeScale(1);
    // The delay starts counting only now, since the 3 s at scale zero added nothing to it.
    engine.RunFor(1.05);
    EXPECT_EQ(w->calls, 1);
}

// Hiding the object stops its components' sequences for good even when the component was already
// disabled: neither showing the object again nor enabling the component resumes one. (Disabling
// alone does not stop a sequence: the first row is the control.)
TEST_F(SequenceTest, ADisabledComponentHiddenAndShownNeverResumesASequence) {
    // The expected count is 1 where the sequence finishes in spite of the disabled component, and
    // 0 where hiding has ended it.
    struct Case { const char* what; bool hide; int done; } cases[] = {
        {"disabled only: the sequence runs on", false, 1},
        {"disabled, then hidden and shown", true, 0},
    };
    for (auto& c : cases) {
        Waiter* x = engine.Scenes().Active()->CreateObject("x")->AddComponent<Waiter>();
        x->StartSequence(x->Scaled(1.0f));
        engine.RunFor(0.3);
        x->SetEnabled(false);
        if (c.hide) {
            x->gameObject().SetActive(false);
            engine.RunFor(0.1);
            x->gameObject().SetActive(true);
        }
        // Long enough for the wait to finish while the component is still disabled, which is what
        // the control row needs.
        engine.RunFor(2.0);
        x->SetEnabled(true);
        // Gives a sequence that was only suspended the chance to resume after enabling, which the
        // second row must rule out.
        engine.RunFor(2.0);
        EXPECT_EQ(x->scaledDone, c.done) << c.what;
        // Zero in both rows, for different reasons: in one the sequence has finished, in the other
        // it was stopped.
        EXPECT_EQ(engine.Sequences().RunningCount(*x), 0) << c.what;
    }
}

namespace {
// Logs each step of its sequences, and (through a local that dies with the sequence) when a
// sequence's state is thrown away.
class Stepper : public Component {
public:
    std::vector<std::string>* log = nullptr;
    struct Farewell {
        std::vector<std::string>* log;
        std::string name;
        ~Farewell() { log->push_back("~" + name); }
    };
    // Steps every frame; the first step also runs `first`.
    Sequence Loop(std::string name, std::function<void()> first) {
        Farewell f{log, name};
        for (int i = 0;; ++i) {
            co_await NextFrame();
            log->push_back(name);
            if (i == 0 && first) first();
        }
    }
    // Logs at once, before its first wait, then steps every frame.
    Sequence Eager(std::string name) {
        log->push_back(name + "+");
        for (;;) {
            co_await NextFrame();
            log->push_back(name);
        }
    }
};
}  // namespace

// Within a frame the sequences run in the order they were started. One started during the pass
// runs at once up to its first wait and not again in that pass. One stopped during the pass (by
// its handle, or by hiding its owner) never runs again, and its state is thrown away right after
// the step that stopped it, before the next sequence runs.
TEST_F(SequenceTest, AFramePassKeepsStartOrderAndStopsAtOnce) {
    std::vector<std::string> log;
    Scene& s = *engine.Scenes().Active();
    Stepper* p[4];
    for (auto*& c : p) {
        c = s.CreateObject("prop")->AddComponent<Stepper>();
        c->log = &log;
    }
    SequenceHandle third;
    p[0]->StartSequence(p[0]->Loop("A", [&] {
        p[2]->StopSequence(third);
        p[1]->StartSequence(p[1]->Eager("E"));
    }));
    p[1]->StartSequence(p[1]->Loop("B", [&] { p[3]->gameObject().SetActive(false); }));
    third = p[2]->StartSequence(p[2]->Loop("C", {}));
    p[3]->StartSequence(p[3]->Loop("D", {}));

    engine.Frame(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "E+", "~C", "B", "~D"}));
    log.clear();
    engine.Frame(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "E"}));
    for (auto* c : p) c->StopAllSequences();  // while the log still lives
}
