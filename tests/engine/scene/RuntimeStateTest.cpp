// What a copy keeps and what it starts afresh: the RuntimeState wrapper itself, and every engine
// component whose copy (Instantiate) must not carry the original's listeners, voices, bodies,
// presses or play heads while keeping every field the original was given.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../physics/PhysicsScene.h"
#include "engine/systems/anim/Animation.h"
#include "engine/systems/anim/Animator.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RuntimeState.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/InputField.h"
#include "engine/systems/ui/ScrollRect.h"
#include "engine/systems/ui/Scrollbar.h"
#include "engine/systems/ui/Toggle.h"

using namespace eng;

namespace {

// Copying is checked at two levels: first on RuntimeState alone, with plain values, a struct and a
// signal, then on whole components. The second part is driven by a table whose rows bring a
// component to life and afterwards compare it with its Instantiate copy. The final test runs each
// row in an engine of its own and passes the same Listener to both halves, so a slot that wrongly
// survived the copy would show up in its count. No time passes between copying and comparing, so
// what is read is the copy's starting state.
struct Playhead {
    int current = -1;
    float time = 0;
};

// Copy: fresh. Move: the same value. Assignment: the target keeps its own.
template <class T, class Read>
void ExpectRuntimeSemantics(const char* what, T live, T other, Read read) {
    SCOPED_TRACE(what);
    RuntimeState<T> a{};
    // Assigning a plain T does store the value, unlike assigning another RuntimeState further
    // down.
    a = live;
    RuntimeState<T> copy(a);
    // The yardstick is T{}, not zero: a struct with initialisers of its own has to come back to
    // those, so a fresh Playhead has current -1.
    EXPECT_EQ(read(static_cast<const T&>(copy)), read(T{})) << "a copy starts fresh";
    EXPECT_EQ(read(static_cast<const T&>(a)), read(live)) << "the original keeps its value";
    // The original is given up here, so everything after this reads from the moved-to object.
    RuntimeState<T> moved(std::move(a));
    EXPECT_EQ(read(static_cast<const T&>(moved)), read(live)) << "a move keeps the value";
    RuntimeState<T> target{};
    target = other;
    // The cast to a const reference picks copy assignment, not move assignment. For int, the
    // target holds 3 and the source 7, and 3 must remain.
    target = static_cast<const RuntimeState<T>&>(moved);
    EXPECT_EQ(read(static_cast<const T&>(target)), read(other))
        << "assigning leaves the target's own";
}

TEST(RuntimeState, CopiesStartFreshWhileMovesAndAssignmentsKeepTheirOwn) {
    auto same = [](auto v) { return v; };
    // Only the two different addresses matter; the pointer row expects a copy to come back as
    // null.
    int x = 0, y = 0;
    ExpectRuntimeSemantics<int>("int", 7, 3, same);
    ExpectRuntimeSemantics<bool>("bool", true, true, same);
    ExpectRuntimeSemantics<int*>("pointer", &x, &y, same);
    ExpectRuntimeSemantics<std::vector<int>>("vector", {1, 2, 3}, {9}, same);
    ExpectRuntimeSemantics<std::string>("string", "composing", "other", same);
    auto playhead = [](const Playhead& p) {
        return std::to_string(p.current) + "@" + std::to_string(p.time);
    };
    ExpectRuntimeSemantics<Playhead>("struct: its own initialisers", {2, 0.5f}, {4, 1}, playhead);
}

TEST(RuntimeState, AWrappedSignalReadsAsASignalAndACopyHasNoSlots) {
    int calls = 0;
    RuntimeState<Signal<int>> s;
    // Connect, Emit and Empty are called straight on the wrapper, with no unwrapping.
    s.Connect([&](int v) { calls += v; });
    RuntimeState<Signal<int>> copy(s);
    copy.Emit(10);
    // The copy emitted 10, so a slot that had come along would have left 10 here.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(copy.Empty());
    s.Emit(1);
    EXPECT_EQ(calls, 1);
}

// Counts the calls of slots connected to the original. The slots capture it by reference, so a
// copied slot would raise this same counter.
struct Listener {
    int calls = 0;
};

// One row per component: make the original live, copy it, and compare.
struct CopyCase {
    const char* what;
    // Returns the object to be instantiated, which may be the root of a hierarchy and not the
    // component's own object.
    std::function<GameObject*(Scene&, Listener&)> makeLive;
    // Gets the original too, so a row can first confirm that it was live; a fresh copy of
    // something idle would prove nothing.
    std::function<void(GameObject& original, GameObject& copy, Listener&)> expect;
};

GameObject* Widget(Scene& s) { return s.CreateObject("widget"); }

const std::vector<CopyCase>& CopyCases() {
    // Built on the first call and reused. The row functions capture nothing, so no row can hold on
    // to a scene or engine that has since gone.
    static const std::vector<CopyCase> cases = {
        {"Button: no code slots, not pressed",
         [](Scene& s, Listener& l) {
             auto* b = Widget(s)->AddComponent<Button>();
             b->onClick.Connect([&l] { ++l.calls; });
             b->interactable = false;
             // The press is counted even though the button is not interactable; the original's
             // PressCount of 1 below depends on that.
             b->OnPointerDown({});
             return &b->gameObject();
         },
         [](GameObject& o, GameObject& c, Listener& l) {
             auto* b = c.GetComponent<Button>();
             EXPECT_FALSE(b->interactable);
             EXPECT_EQ(o.GetComponent<Button>()->PressCount(), 1);
             EXPECT_EQ(b->PressCount(), 0);
             // Click has to succeed for the silent listener to mean anything, so the copied false
             // is lifted first.
             b->interactable = true;
             EXPECT_TRUE(b->Click());
             EXPECT_EQ(l.calls, 0);
         }},
        {"Toggle: keeps isOn, no listeners",
         [](Scene& s, Listener& l) {
             auto* t = Widget(s)->AddComponent<Toggle>();
             // The state is set before the listener is connected, so the count still stands at 0
             // when the copy is made.
             t->SetIsOn(true, false);
             t->onValueChanged.Connect([&l](bool) { ++l.calls; });
             return &t->gameObject();
         },
         [](GameObject&, GameObject& c, Listener& l) {
             auto* t = c.GetComponent<Toggle>();
             EXPECT_TRUE(t->IsOn());
             // A real change of value, which would reach the listener if it had been copied.
             t->Flip();
             EXPECT_EQ(l.calls, 0);
         }},
        {"Scrollbar: keeps value and size, no listeners",
         [](Scene& s, Listener& l) {
             auto* b = Widget(s)->AddComponent<Scrollbar>();
             b->size = 0.4f;
             b->SetValue(0.7f, false);
             b->onValueChanged.Connect([&l](float) { ++l.calls; });
             return &b->gameObject();
         },
         [](GameObject&, GameObject& c, Listener& l) {
             auto* b = c.GetComponent<Scrollbar>();
             EXPECT_FLOAT_EQ(b->Value(), 0.7f);
             EXPECT_FLOAT_EQ(b->size, 0.4f);
             // Moves from 0.7 to 0.1, so there is a change to report, and unlike the setup call it
             // does not pass false.
             b->SetValue(0.1f);
             EXPECT_EQ(l.calls, 0);
         }},
        {"InputField: keeps text and limit, not the composition or listeners",
         [](Scene& s, Listener& l) {
             auto* f = Widget(s)->AddComponent<InputField>();
             f->characterLimit = 12;
             // Text and composition are set before the listeners are connected, so they leave the
             // count at 0.
             f->SetText("Quill");
             f->SetComposition("ha");
             f->onValueChanged.Connect([&l](const std::string&) { ++l.calls; });
             f->onEndEdit.Connect([&l](const std::string&) { ++l.calls; });
             return &f->gameObject();
         },
         [](GameObject&, GameObject& c, Listener& l) {
             auto* f = c.GetComponent<InputField>();
             EXPECT_EQ(f->GetText(), "Quill");
             EXPECT_EQ(f->characterLimit, 12);
             EXPECT_EQ(f->Composition(), "");
             // The insertion exercises onValueChanged and the submit onEndEdit. With "Quill!" at 6
             // characters, the copied limit of 12 does not stand in the way.
             f->InsertText("!");
             f->Submit();
             EXPECT_EQ(l.calls, 0);
         }},
        {"ScrollRect: keeps settings, no listeners",
         [](Scene& s, Listener& l) {
             auto* r = Widget(s)->AddComponent<ScrollRect>();
             r->scrollSensitivity = 12;
             r->horizontal = true;
             r->onValueChanged.Connect([&l](Vec2) { ++l.calls; });
             return &r->gameObject();
         },
         [](GameObject&, GameObject& c, Listener&) {
             auto* r = c.GetComponent<ScrollRect>();
             EXPECT_FLOAT_EQ(r->scrollSensitivity, 12);
             EXPECT_TRUE(r->horizontal);
             // Nothing is scrolled in this row; the signal is asked directly whether it has slots.
             EXPECT_TRUE(r->onValueChanged.Empty());
         }},
        {"AudioSource: keeps its settings, plays nothing",
         [](Scene& s, Listener&) {
             GameObject* o = s.CreateObject("speaker");
             // The fields are filled in between BeginBuild and EndBuild, and playing starts only
             // once the build is closed.
             s.BeginBuild();
             auto* a = o->AddComponent<AudioSource>();
             a->clip = AudioLibrary::Get("engine");
             a->loop = true;
             a->volume = 0.4f;
             a->playOnAwake = false;
             s.EndBuild();
             a->Play();
             // A one-shot on top of the looping clip, so the original has both kinds of sound
             // started when it is copied.
             a->PlayOneShot(AudioLibrary::Get("click"));
             return o;
         },
         [](GameObject& o, GameObject& c, Listener&) {
             auto* a = c.GetComponent<AudioSource>();
             EXPECT_TRUE(o.GetComponent<AudioSource>()->IsPlaying());
             EXPECT_FALSE(a->IsPlaying());
             EXPECT_TRUE(a->loop);
             EXPECT_FLOAT_EQ(a->volume, 0.4f);
             EXPECT_EQ(a->clip, AudioLibrary::Get("engine"));
         }},
        {"Rigidbody: keeps its settings, gets a body of its own, starts at rest",
         [](Scene& s, Listener&) {
             GameObject* o = qhtest::MakeBox(s, "crate", {0, 5, 0}, {1, 1, 1}, 3);
             auto* rb = o->GetComponent<Rigidbody>();
             rb->SetUseGravity(false);
             rb->SetDrag(0.5f);
             // No step runs between this and the comparison, so drag has no time to act and the
             // original still reads exactly 5.
             rb->SetVelocity({5, 0, 0});
             return o;
         },
         [](GameObject& o, GameObject& c, Listener&) {
             auto* rb = c.GetComponent<Rigidbody>();
             EXPECT_FLOAT_EQ(rb->Mass(), 3);
             EXPECT_FLOAT_EQ(rb->Drag(), 0.5f);
             EXPECT_FALSE(rb->UseGravity());
             // Checked before the comparison with the original's body, because a null pointer
             // would pass as different too.
             EXPECT_NE(rb->Body(), nullptr);
             EXPECT_NE(rb->Body(), o.GetComponent<Rigidbody>()->Body());
             EXPECT_FLOAT_EQ(o.GetComponent<Rigidbody>()->Velocity().x, 5);
             EXPECT_FLOAT_EQ(glm::length(rb->Velocity()), 0);
         }},
        {"WheelCollider: keeps its settings, starts off the ground and still",
         [](Scene& s, Listener&) {
             // The top face is at y 0, under a car that starts at 0.6.
             qhtest::MakeBox(s, "ground", {0, -0.5f, 0}, {40, 1, 40});
             qhtest::Car car = qhtest::MakeCar(s, {0, 0.6f, 0});
             for (auto* w : car.wheels) {
                 w->radius = 0.4f;
                 w->motorTorque = 300;
             }
             // The wheels need simulated time to touch down and spin up under the torque; the row
             // asserts below that both happened. Engine::Current is the engine the test created
             // for this row.
             Engine::Current().RunFor(1.0);
             return car.root;
         },
         [](GameObject& o, GameObject& c, Listener&) {
             // The whole car is copied, so the same path leads to the matching wheel in each tree.
             auto* live =
                 o.transform().Find("wheelColliders/0")->gameObject().GetComponent<WheelCollider>();
             auto* w =
                 c.transform().Find("wheelColliders/0")->gameObject().GetComponent<WheelCollider>();
             ASSERT_TRUE(live->IsGrounded());
             ASSERT_GT(std::abs(live->Rpm()), 1);
             EXPECT_FLOAT_EQ(w->radius, 0.4f);
             EXPECT_FLOAT_EQ(w->motorTorque, 300);
             EXPECT_FALSE(w->IsGrounded());
             EXPECT_FLOAT_EQ(w->Rpm(), 0);
             WheelHit hit;
             EXPECT_FALSE(w->GetGroundHit(hit));
         }},
        {"Animator: keeps states and speed, not its play head",
         [](Scene& s, Listener&) {
             auto* a = s.CreateObject("animated")->AddComponent<Animator>();
             // One clip fills both slots, which makes state 1 valid. Playing that one keeps the
             // live value apart from both the first state and the -1 of a fresh copy.
             auto clip = std::make_shared<AnimationClip>("a", WrapMode::Loop);
             clip->SetCurve("", "localPosition.x", Curve::Linear({{0, 0}, {2, 1}}));
             a->states = {clip, clip};
             a->speed = 2;
             a->Play(1, 0.5f);
             Engine::Current().RunFor(0.1);
             a->SetEnabled(false);  // the copy is not enabled, so nothing restarts it
             return &a->gameObject();
         },
         [](GameObject& o, GameObject& c, Listener&) {
             auto* a = c.GetComponent<Animator>();
             ASSERT_EQ(o.GetComponent<Animator>()->CurrentState(), 1);
             EXPECT_EQ(a->states.size(), 2u);
             EXPECT_FLOAT_EQ(a->speed, 2);
             EXPECT_EQ(a->CurrentState(), -1);
             EXPECT_FLOAT_EQ(a->StateTime(), 0);
             EXPECT_FALSE(a->IsPlaying());
         }},
        {"Animation: keeps its states and their speeds, stopped and rewound",
         [](Scene& s, Listener&) {
             auto* a = s.CreateObject("animated")->AddComponent<Animation>();
             // With automatic playing left on, the copy could start by itself and would no longer
             // read as stopped.
             a->playAutomatically = false;
             auto clip = std::make_shared<AnimationClip>("slide", WrapMode::Loop);
             clip->SetCurve("", "localPosition.x", Curve::Linear({{0, 0}, {2, 1}}));
             a->AddClip(clip).speed = 0.5f;
             a->Play("slide");
             // Half a second at speed 0.5 moves the play head to about 0.25, clear of the 0.1
             // asserted below.
             Engine::Current().RunFor(0.5);
             return &a->gameObject();
         },
         [](GameObject& o, GameObject& c, Listener&) {
             auto* a = c.GetComponent<Animation>();
             ASSERT_GT(o.GetComponent<Animation>()->GetState("slide")->time, 0.1f);
             // Looked up in the copy by clip name. The same speed with a time of 0 shows that the
             // copy has a state of its own and does not share the original's.
             AnimationState* s = a->GetState("slide");
             ASSERT_NE(s, nullptr);
             EXPECT_FLOAT_EQ(s->speed, 0.5f);
             EXPECT_FLOAT_EQ(s->time, 0);
             EXPECT_FALSE(a->IsPlaying());
         }},
    };
    return cases;
}

TEST(ComponentCopy, ACopyKeepsTheFieldsAndStartsItsRunTimeStateAfresh) {
    for (const CopyCase& c : CopyCases()) {
        SCOPED_TRACE(c.what);
        // A new engine for each row keeps one row's objects and physics out of the next.
        Engine engine;
        // The null backend lets the AudioSource row play without a sound device.
        AudioModule audio{AudioBackendKind::Null};
        Listener listener;
        GameObject* original = c.makeLive(*engine.Scenes().Active(), listener);
        ASSERT_NE(original, nullptr);
        GameObject* copy = Instantiate(*original);
        ASSERT_NE(copy, nullptr);
        c.expect(*original, *copy, listener);
    }
}

}  // namespace
