// Animation clips, the legacy Animation player, the Animator, events and animated properties.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "engine/systems/anim/AnimatedProperty.h"
#include "engine/systems/anim/Animation.h"
#include "engine/systems/anim/Animator.h"
#include "engine/systems/anim/Playhead.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {
// The length of one frame at 60 per second, also used as the tolerance for event times.
constexpr float kDt = 1.0f / 60.0f;

// Receives clip events. A clip names a method as a string, so Hit and Add must be described to be
// found.
class EventCounter : public Component {
public:
    int hits = 0, argSum = 0;
    std::vector<double> times;
    void Hit() {
        ++hits;
        times.push_back(Time::Now());
    }
    void Add(int v) { argSum += v; }
    static void Describe(ClassInfo<EventCounter>& c) {
        c.Method("Hit", &EventCounter::Hit).Method("Add", &EventCounter::Add);
    }
};

// x from 0 to 10 over one second, an event at 0.5 s.
std::shared_ptr<AnimationClip> Slide(WrapMode mode = WrapMode::Once) {
    auto c = std::make_shared<AnimationClip>("slide", mode);
    // An empty path means the object that carries the player itself; other paths name a child.
    c->SetCurve("", "localPosition.x", Curve::Linear({{0, 0}, {1, 10}}));
    c->AddEvent(0.5f, "Hit");
    return c;
}

struct AnimationTest : ::testing::Test {
    Engine engine;
    Scene& scene() { return *engine.Scenes().Active(); }
    // Each object gets a counter, because the events of a clip are delivered to the object that
    // plays it.
    GameObject* Make(const char* name = "thing") {
        GameObject* o = scene().CreateObject(name);
        o->AddComponent<EventCounter>();
        return o;
    }
    EventCounter& Counter(GameObject* o) { return *o->GetComponent<EventCounter>(); }
};
}  // namespace

TEST_F(AnimationTest, AnEventAtHalfASecondFiresOnce) {
    GameObject* o = Make();
    auto* anim = o->AddComponent<Animation>();
    // Turned off so that the clip starts at the Play call below and the times can be counted from
    // there.
    anim->playAutomatically = false;
    anim->AddClip(Slide());
    ASSERT_TRUE(anim->Play());
    engine.RunFor(0.45);
    EXPECT_EQ(Counter(o).hits, 0);
    engine.RunFor(0.1);
    EXPECT_EQ(Counter(o).hits, 1);
    ASSERT_EQ(Counter(o).times.size(), 1u);
    // An event fires in a whole frame and not at its exact time, so it may be one frame late.
    EXPECT_NEAR(Counter(o).times[0], 0.5, kDt + 1e-6) << "in the frame that crosses 0.5 s";
    engine.RunFor(2.0);
    EXPECT_EQ(Counter(o).hits, 1) << "once, though the clip ended and time went on";
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(o->transform().LocalPosition().x, 10.0f) << "a Once clip holds its last pose";
}

TEST_F(AnimationTest, AClipPlayedBackwardsFromItsEndReachesItsFirstPose) {
    GameObject* o = Make();
    // The clip drives x only. Starting at (7, 3, 0) shows that x is overwritten while y is left
    // alone.
    o->transform().SetLocalPosition({7, 3, 0});
    auto* anim = o->AddComponent<Animation>();
    anim->playAutomatically = false;
    AnimationState& s = anim->AddClip(Slide());
    s.speed = -1;
    // Playing backwards from time 0 would finish at once, so the state is first moved to the end
    // of the clip.
    s.time = s.Length();
    ASSERT_TRUE(anim->Play("slide"));
    engine.Frame(kDt);
    // One frame back from the end, x is 10 - 10/60, about 9.83.
    EXPECT_NEAR(o->transform().LocalPosition().x, 10 - 10 * kDt, 1e-4) << "starts from the end";
    EXPECT_FLOAT_EQ(o->transform().LocalPosition().y, 3.0f) << "unanimated channels stay";
    engine.RunFor(1.5);
    EXPECT_FLOAT_EQ(o->transform().LocalPosition().x, 0.0f);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(Counter(o).hits, 1) << "the event fires on the way back too";
}

TEST_F(AnimationTest, LoopsFireTheirEventEveryCycleAndPlayAutomatically) {
    GameObject* o = Make();
    auto* anim = o->AddComponent<Animation>();
    // Only the default clip is set and nothing is added or played by hand, so playback must come
    // from showing the object.
    anim->clip = Slide(WrapMode::Loop);
    o->SetActive(false);
    o->SetActive(true);  // shown: plays its default clip
    EXPECT_TRUE(anim->IsPlaying());
    engine.RunFor(2.6);
    // By 2.6 s the loop has passed 0.5, 1.5 and 2.5.
    EXPECT_EQ(Counter(o).hits, 3);
    EXPECT_TRUE(anim->IsPlaying());
    // The third cycle is at 0.6, which gives x = 6. A frame moves x by about 0.17, so the
    // tolerance allows for one frame.
    EXPECT_NEAR(o->transform().LocalPosition().x, 6.0f, 0.2f);
}

TEST_F(AnimationTest, AnimatorPlaysItsDefaultClipWhenEnabledAtItsSpeed) {
    GameObject* o = Make();
    auto clip = Slide();
    auto* animator = o->AddComponent<Animator>();
    // Disabled before it has any states, so nothing can start before the speed is set below.
    animator->SetEnabled(false);
    animator->states = {clip};
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(o->transform().LocalPosition().x, 0.0f) << "a disabled animator does nothing";

    animator->speed = 2;
    animator->SetEnabled(true);
    engine.RunFor(0.3);
    // 0.3 s at speed 2 is 0.6 s of clip, past the event at 0.5. The next 0.3 s brings it to 1.2,
    // past the end.
    EXPECT_EQ(Counter(o).hits, 1) << "0.5 s of clip at double speed";
    engine.RunFor(0.3);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(o->transform().LocalPosition().x, 10.0f);

    // Re-enabling starts over from the beginning.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    engine.Frame(kDt);
    // One frame at speed 2 moves x by 2 * 10/60, about 0.33. Carrying on from the old position
    // would give 10.
    EXPECT_NEAR(o->transform().LocalPosition().x, 20 * kDt, 1e-4);
}

TEST_F(AnimationTest, TimeScaleStopsScaledPlayersOnly) {
    GameObject* a = Make("scaled");
    GameObject* b = Make("unscaled");
    auto* sa = a->AddComponent<Animator>();
    auto* sb = b->AddComponent<Animator>();
    // Both animators share one clip, yet end at different poses: the play position belongs to the
    // player and not to the clip.
    sa->states = sb->states = {Slide()};
    sb->unscaledTime = true;
    sa->Play(0);
    sb->Play(0);
    // Stopped before any frame has run, so the scaled player stays at the first pose, x = 0, while
    // the other covers half the clip.
    Time::SetTimeScale(0);
    engine.RunFor(0.5);
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(a->transform().LocalPosition().x, 0.0f);
    EXPECT_NEAR(b->transform().LocalPosition().x, 5.0f, 0.2f);
}

TEST_F(AnimationTest, ClipsDriveChildrenRotationsWidgetsAndEventsWithArguments) {
    int widgetValue = -1;
    AnimatedProperty::Register("TestWidget.value", [&](GameObject& g, float v) {
        // The handler turns down other objects by returning false, so the property has an effect
        // only on Child.
        if (g.Name() != "Child") return false;
        widgetValue = int(v);
        return true;
    });
    GameObject* root = Make("Root");
    GameObject* child = scene().CreateObject("Child", &root->transform());
    // Only the yaw is animated below. The pitch of 30 shows that writing one angle keeps the
    // others.
    child->transform().SetLocalEulerAngles({30, 0, 0});
    auto clip = std::make_shared<AnimationClip>("mixed");
    clip->SetCurve("Child", "localEulerAngles.y", Curve::Linear({{0, 0}, {1, 90}}));
    clip->SetCurve("Child", "TestWidget.value", Curve::Linear({{0, 0}, {1, 100}}));
    clip->SetCurve("", "active", Curve::Linear({{0, 1}, {1, 1}}));
    clip->SetCurve("Nope", "localPosition.x", Curve::Linear({{0, 5}, {1, 5}}));  // a missing child is skipped
    // The events lie exactly on the first and last moment of the clip, where a step could easily
    // miss or repeat them. 4 + 10 gives the 14 checked below.
    clip->AddEvent(0, "Add", MethodArg::Int(4)).AddEvent(1, "Add", MethodArg::Int(10));
    auto* anim = root->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip(clip);
    anim->Play("mixed");
    // Runs past the 1 s clip, so both the final pose and the event at the very end are reached.
    engine.RunFor(1.2);
    Vec3 e = child->transform().LocalEulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3) << "the unanimated angle is kept exactly";
    EXPECT_NEAR(e.y, 90, 1e-3);
    EXPECT_EQ(widgetValue, 100);
    EXPECT_EQ(Counter(root).argSum, 14) << "events at the very start and the very end";
}

TEST_F(AnimationTest, HidingThePlayerStopsItsEvents) {
    GameObject* o = Make();
    auto* animator = o->AddComponent<Animator>();
    animator->states = {Slide()};
    animator->Play(0);
    // Stops short of the event at 0.5 s, so the following second would fire it if the player went
    // on while hidden.
    engine.RunFor(0.25);
    o->SetActive(false);
    engine.RunFor(1.0);
    EXPECT_EQ(Counter(o).hits, 0);
}

TEST_F(AnimationTest, CopiesHaveTheClipsButPlayNothingUntilStarted) {
    GameObject* o = Make("orig");
    auto* anim = o->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip(Slide());
    anim->Play();
    engine.RunFor(0.2);
    // Copied in the middle of playback, to show that the running state is not copied along with
    // the clips.
    GameObject* copy = Instantiate(*o);
    auto* a2 = copy->GetComponent<Animation>();
    ASSERT_NE(a2, nullptr);
    EXPECT_FALSE(a2->IsPlaying());
    ASSERT_NE(a2->GetState("slide"), nullptr);
    EXPECT_TRUE(a2->Play("slide"));
    engine.RunFor(1.2);
    // The copy has a counter of its own, so hits from the original do not appear here.
    EXPECT_EQ(copy->GetComponent<EventCounter>()->hits, 1);
}

namespace {
// Has one field of each kind an animated property may meet: a colour, a vector, a number, a flag
// and a string. The string is there to be refused.
class Tinted : public Component {
public:
    Color color = Color::White();
    Vec2 offset{1, 2};
    float alpha = 1;
    bool lit = false;
    std::string label = "x";
    static void Describe(ClassInfo<Tinted>& c) {
        c.Field("color", &Tinted::color).Field("offset", &Tinted::offset).Field("alpha", &Tinted::alpha);
        c.Field("lit", &Tinted::lit).Field("label", &Tinted::label);
    }
};
}  // namespace

TEST_F(AnimationTest, DescribedFieldsAreAnimatableByName) {
    GameObject* o = Make();
    auto* t = o->AddComponent<Tinted>();
    struct Case {
        const char* property;
        float value;
        bool applied;
    };
    // A path is component, field and, for a colour or vector, one channel. The rows that must fail
    // are a z on a two-part vector, a string field, an unknown field and an unknown component.
    for (auto c : std::vector<Case>{{"Tinted.alpha", 0.25f, true}, {"Tinted.color.a", 0.5f, true},
                                    {"Tinted.color.g", 0.1f, true}, {"Tinted.offset.y", -3, true},
                                    {"Tinted.lit", 1, true}, {"Tinted.offset.z", 1, false},
                                    {"Tinted.label", 1, false}, {"Tinted.nothing", 1, false},
                                    {"Missing.alpha", 1, false}}) {
        EXPECT_EQ(AnimatedProperty::Apply(*o, c.property, c.value), c.applied) << c.property;
    }
    EXPECT_FLOAT_EQ(t->alpha, 0.25f);
    // Only green and alpha were set; red and blue keep the 1 they had from white.
    EXPECT_EQ(t->color, Color(1, 0.1f, 1, 0.5f));
    EXPECT_EQ(t->offset, Vec2(1, -3));
    EXPECT_TRUE(t->lit);
    EXPECT_EQ(t->label, "x");

    // Through a clip: a fade out over half a second.
    auto fade = std::make_shared<AnimationClip>("fade");
    fade->SetCurve("", "Tinted.color.a", Curve::Linear({{0, 1}, {0.5f, 0}}));
    auto* animator = o->AddComponent<Animator>();
    animator->states = {fade};
    animator->Play(0);
    // Twice the length of the fade, so the last pose must hold after the clip has ended.
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(t->color.a, 0.0f);
}

// Steps the playhead directly, without an engine or objects, so each wrap mode is checked with
// exact times.
TEST(Playhead, StepsUnderEachWrapMode) {
    struct Case {
        const char* name;
        WrapMode mode;
        float time, delta;
        // Decides whether an event exactly on the start time counts. It is off for the step from
        // 0.5 to 0.6, because the step from 0.4 to 0.5 has already fired that event.
        bool includeStart;
        // newTime may run on past the clip, while sample is where the curves are read. Looping
        // from 0.2 by 2.5 gives 2.7 and samples 0.7; ping-pong at 1.6 is on its way back and
        // samples 2 - 1.6 = 0.4.
        float newTime, sample;
        bool finished;
        int events;
    };
    // The slide clip: 1 s, one event at 0.5 s.
    std::vector<Case> cases = {
        {"once, before the event", WrapMode::Once, 0.0f, 0.4f, true, 0.4f, 0.4f, false, 0},
        {"once, onto the event", WrapMode::Once, 0.4f, 0.1f, false, 0.5f, 0.5f, false, 1},
        {"once, from the event on", WrapMode::Once, 0.5f, 0.1f, false, 0.6f, 0.6f, false, 0},
        {"once, past the end", WrapMode::Once, 0.9f, 0.5f, false, 1.0f, 1.0f, true, 0},
        {"once, backwards past the start", WrapMode::Once, 0.6f, -1.0f, false, 0.0f, 0.0f, true, 1},
        {"clamp holds and goes on", WrapMode::ClampForever, 0.9f, 0.5f, false, 1.0f, 1.0f, false, 0},
        {"loop over three cycles", WrapMode::Loop, 0.2f, 2.5f, false, 2.7f, 0.7f, false, 3},
        {"loop backwards", WrapMode::Loop, 1.2f, -0.9f, false, 0.3f, 0.3f, false, 1},
        {"ping-pong: there and back", WrapMode::PingPong, 0.0f, 1.6f, false, 1.6f, 0.4f, false, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = Slide(c.mode);
        // The step returns the new time, the sample time and the events crossed, and the loop
        // compares each with its row.
        PlayStep s = AdvancePlayhead(*clip, c.time, c.delta, c.includeStart);
        EXPECT_NEAR(s.time, c.newTime, 1e-5);
        EXPECT_NEAR(s.sampleTime, c.sample, 1e-5);
        EXPECT_EQ(s.finished, c.finished);
        EXPECT_EQ(int(s.events.size()), c.events);
    }
}
