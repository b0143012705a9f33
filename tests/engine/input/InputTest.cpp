// Keys, pointer, touches, named axes and driving inputs as game code reads them each frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/systems/input/Input.h"

using namespace eng;

namespace {
// Injects keys, pointer, touches and gamepad values, runs engine frames and checks what the static
// Input calls then report. Injected changes are queued and become visible at the next frame, so
// the tests follow the order inject, frame, read. Edges such as key down or touch began last for
// one frame, which makes the number of frames between steps part of each expectation. The input
// module in the fixture is what the static calls act on; without one they read neutral values.
constexpr float kDt = 1.0f / 60.0f;

struct InputTest : ::testing::Test {
    Engine engine;
    // Declared after the engine, so it is created once the engine exists and destroyed before it.
    InputModule input;
    void Frame() { engine.Frame(kDt); }
    void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }
};

// A script for one key: before[i] runs, one frame passes, and the reading must equal expected[i],
// so both lists need the same length.
struct KeyEdgeCase {
    const char* name;
    // One action before each frame (may be empty), and what the frame then reads.
    std::vector<std::function<void()>> before;
    std::vector<std::string> expected;  // "held down up" as 0/1 triples, e.g. "110"
};

// Packs held, down and up into one string so that a single comparison covers all three: "110" is
// the frame of the press, "100" a hold, "001" the release.
std::string Read(Key k) {
    return std::string(Input::GetKey(k) ? "1" : "0") + (Input::GetKeyDown(k) ? "1" : "0") +
           (Input::GetKeyUp(k) ? "1" : "0");
}
}  // namespace

TEST_F(InputTest, KeyEdgesFollowTheFrames) {
    auto down = [] { Input::SetKey(Key::S, true); };
    auto up = [] { Input::SetKey(Key::S, false); };
    auto tap = [] { Input::TapKey(Key::S); };
    auto none = [] {};
    // A tap is pressed and released before any frame sees it, yet it must read as held for one
    // frame and released in the next. A release without a press gives no up edge.
    std::vector<KeyEdgeCase> cases = {
        {"press, hold, release", {down, none, none, up, none}, {"110", "100", "100", "001", "000"}},
        {"tap between two frames is seen", {tap, none, none}, {"110", "001", "000"}},
        {"repeated down while held is no new edge", {down, down, up}, {"110", "100", "001"}},
        {"release of a key never pressed", {up, none}, {"000", "000"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        input.ReleaseAll();
        // Two frames, because a key let go by ReleaseAll can still show its up edge in the first
        // one.
        Frames(2);
        for (size_t i = 0; i < c.before.size(); ++i) {
            c.before[i]();
            Frame();
            EXPECT_EQ(Read(Key::S), c.expected[i]) << "frame " << i;
        }
        EXPECT_FALSE(Input::GetKey(Key::W)) << "other keys stay up";
    }
}

TEST_F(InputTest, InjectionWaitsForTheNextFrame) {
    Frame();
    Input::SetKey(Key::Space, true);
    EXPECT_FALSE(Input::GetKey(Key::Space)) << "the frame already latched keeps its state";
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
}

TEST_F(InputTest, KeyboardAxisIsSmoothedAndRawIsNot) {
    Input::SetKey(Key::Right, true);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // The smoothed axis moves 3 units a second, which is 0.05 a frame at 60 frames a second. Nine
    // more frames make ten steps, 0.5, and thirty more would overshoot if the value were not
    // clamped at 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3 * kDt, 1e-5);
    Frames(9);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4);
    Frames(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f) << "never past 1";

    // Reversing snaps through 0 first.
    Input::SetKey(Key::Right, false);
    Input::SetKey(Key::Left, true);
    Frame();
    // The axis stood at 1. Without the snap one frame would leave it at 0.95; with it, the first
    // step starts from 0 and gives -0.05.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3 * kDt, 1e-5);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);

    // Letting go returns to 0 under gravity.
    Frames(60);
    Input::SetKey(Key::Left, false);
    Frames(10);
    // Sixty frames brought the axis to -1, and ten frames of 0.05 bring it halfway back. The raw
    // axis drops to 0 at once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.5f, 1e-4);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, AxesTakeTheStrongestSource) {
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* axis;
        float expected;
    };
    // Stick Y is negative when pushed up, so the axis flips its sign. Opposite keys add up to 0,
    // an override beats a held key, and a wheel step counts 0.1, so 2 steps read 0.2.
    std::vector<Case> cases = {
        {"stick right, past the dead zone", [] { InputModule::Current()->FeedGamepadAxis(GamepadAxis::LeftX, 1.0f); }, "Horizontal", 1.0f},
        {"stick inside the dead zone", [] { InputModule::Current()->FeedGamepadAxis(GamepadAxis::LeftX, 0.1f); }, "Horizontal", 0.0f},
        {"stick pushed up reads positive", [] { InputModule::Current()->FeedGamepadAxis(GamepadAxis::LeftY, -1.0f); }, "Vertical", 1.0f},
        {"scripted gas", [] { Input::SetDrive(DriveControl::Gas, true); }, "Vertical", 1.0f},
        {"scripted brake", [] { Input::SetDrive(DriveControl::Brake, true); }, "Vertical", -1.0f},
        {"both directions cancel", [] { Input::SetKey(Key::A, true); Input::SetKey(Key::D, true); }, "Horizontal", 0.0f},
        {"override wins", [] { Input::SetKey(Key::D, true); Input::SetAxisOverride("Horizontal", -0.25f); }, "Horizontal", -0.25f},
        {"wheel", [] { Input::AddScroll(2); }, "Mouse ScrollWheel", 0.2f},
        {"brake key reverses", [] { Input::SetKey(Key::S, true); }, "Reverse", 1.0f},
        {"scripted brake reverses", [] { Input::SetDrive(DriveControl::Brake, true); }, "Reverse", 1.0f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        input.ReleaseAll();
        // Two seconds is ample: at 3 units a second a full axis needs only 20 frames to return to
        // rest.
        Frames(120);  // let smoothing settle at rest
        c.act();
        Frames(1);
        EXPECT_NEAR(Input::GetAxisRaw(c.axis), c.expected, 1e-5);
    }
}

TEST_F(InputTest, AnAxisIsHeldAsAButtonOnItsPositiveSideOnly) {
    struct Case {
        const char* name;
        std::function<void()> act;
        bool held;
    };
    // Down key and pulled-back stick do move the axis, but to its negative side, which must not
    // count as a held button.
    std::vector<Case> cases = {
        {"up key", [] { Input::SetKey(Key::W, true); }, true},
        {"down key", [] { Input::SetKey(Key::S, true); }, false},
        {"stick pushed up", [] { InputModule::Current()->FeedGamepadAxis(GamepadAxis::LeftY, -0.9f); }, true},
        {"stick pulled back", [] { InputModule::Current()->FeedGamepadAxis(GamepadAxis::LeftY, 0.9f); }, false},
        {"scripted gas", [] { Input::SetDrive(DriveControl::Gas, true); }, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        input.ReleaseAll();
        Frames(2);
        c.act();
        Frame();
        EXPECT_EQ(Input::GetButton("Vertical"), c.held);
        EXPECT_EQ(Input::GetButtonDown("Vertical"), c.held);
    }
}

TEST_F(InputTest, MouseAxesFollowThePointerThenTheFirstFinger) {
    Input::SetMousePosition({100, 100});
    // Latches a starting position, so the next frame's delta is measured from (100, 100) and not
    // from wherever the pointer was before.
    Frame();
    Input::SetMousePosition({130, 90});
    Frame();
    // Mouse axes are the pixel delta times 0.1: 30 pixels read 3.0 and -10 read -1.0. MouseDelta
    // stays in pixels.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    EXPECT_EQ(Input::MouseDelta(), Vec2(30, -10));
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "a still mouse reads 0";

    Input::SetTouch(3, TouchAction::Down, {500, 500});
    Frame();
    Input::SetTouch(3, TouchAction::Move, {480, 500});
    Frame();
    // The mouse is still, so the finger's move from 500 to 480 supplies the value: -20 x 0.1 =
    // -2.0.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -2.0f);
}

TEST_F(InputTest, TwoTouchesAtOnceKeepTheirOwnPhasesAndDeltas) {
    // The finger with the higher id goes down first, so that order of arrival and order of id give
    // different results.
    Input::SetTouch(7, TouchAction::Down, {100, 100});   // steering thumb
    Input::SetTouch(2, TouchAction::Down, {1100, 80});   // gas thumb
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7) << "in the order they began";
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Input::SetTouch(7, TouchAction::Move, {140, 110});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(40, 10));
    // Finger 2 sent nothing this frame; it stays in the list with its old position and turns
    // Stationary.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(1100, 80));

    Input::SetTouch(2, TouchAction::Up, {1100, 80});
    Frame();
    // A lifted finger still takes up its slot for the frame that reports Ended, so game code can
    // see it; the frame after drops it.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1) << "an ended touch is reported once";
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

// Down and up arrive together, but a touch shows one phase per frame. The end is held back to the
// second frame, and the third has no touch left, so code waiting for Began or Ended misses
// neither.
TEST_F(InputTest, ATapWithinOneFrameStillBeginsAndEnds) {
    Input::SetTouch(1, TouchAction::Down, {10, 10});
    Input::SetTouch(1, TouchAction::Up, {10, 10});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TheMouseCanStandInForOneTouch) {
    input.SetMouseAsTouch(true);
    Input::SetMousePosition({300, 200});
    // The button is pressed before the finger goes down, which puts the mouse's touch at index 0
    // and the real finger at index 1.
    Input::SetMouseButton(0, true);
    Input::SetTouch(4, TouchAction::Down, {900, 100});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::GetTouch(0).fromMouse);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(300, 200));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::SetMousePosition({310, 200});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, 0));
    Input::SetMouseButton(0, false);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The mouse still reports its own button edges while it also acts as a touch.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, DrivingInputsComeFromInjectionKeysAndTriggers) {
    Input::SetDrive(DriveControl::Nitro, true);
    Input::SetKey(Key::Space, true);
    input.FeedGamepadAxis(GamepadAxis::TriggerRight, 0.8f);
    Frame();
    EXPECT_TRUE(Input::GetDrive(DriveControl::Nitro));
    EXPECT_TRUE(Input::GetDriveDown(DriveControl::Nitro));
    EXPECT_TRUE(Input::GetDrive(DriveControl::Handbrake)) << "Space is the handbrake key";
    EXPECT_TRUE(Input::GetButton("Jump"));
    // The trigger's dead zone is 0.19 and the rest is stretched back to 0..1, so 0.8 reads as 0.61
    // / 0.81, about 0.753.
    EXPECT_NEAR(Input::DriveValue(DriveControl::Gas), (0.8f - 0.19f) / 0.81f, 1e-5);
    EXPECT_FALSE(Input::GetDrive(DriveControl::Brake));
    Frame();
    EXPECT_TRUE(Input::GetDrive(DriveControl::Nitro));
    // Nitro is still held, but its down edge belonged to the previous frame only.
    EXPECT_FALSE(Input::GetDriveDown(DriveControl::Nitro));
    Input::SetDrive(DriveControl::Nitro, false);
    Frame();
    EXPECT_FALSE(Input::GetDrive(DriveControl::Nitro));
}

TEST(InputNames, KeysAndDrivingInputsByName) {
    struct Case { const char* name; Key key; };
    // Single letters match in either case, some keys have more than one name, and a name that is
    // not known gives Key::Unknown instead of failing.
    for (auto c : std::vector<Case>{{"S", Key::S}, {"s", Key::S}, {"Escape", Key::Escape},
                                    {"esc", Key::Escape}, {"7", Key::Alpha7}, {"Alpha7", Key::Alpha7},
                                    {"UpArrow", Key::Up}, {"Enter", Key::Return}, {"F12", Key::F12},
                                    {"LeftShift", Key::LeftShift}, {"Banana", Key::Unknown}}) {
        EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
    }
    // Each key's printed name must parse back to the same key, so a key added to the enum needs a
    // name that KeyFromName accepts. The loop starts at 1 and stops before Count.
    for (int k = 1; k < int(Key::Count); ++k)
        EXPECT_EQ(KeyFromName(KeyName(Key(k))), Key(k)) << "names read back: " << KeyName(Key(k));
    DriveControl d;
    ASSERT_TRUE(DriveControlFromName("handbrake", d));
    EXPECT_EQ(d, DriveControl::Handbrake);
    EXPECT_FALSE(DriveControlFromName("horn", d));
}

// No InputModule exists here, so the injected key goes nowhere, and the reads return false, 0 and
// 0.0 rather than needing a module.
TEST(InputWithoutModule, ReadsAreNeutral) {
    Engine engine;
    Input::SetKey(Key::A, true);
    engine.Frame(kDt);
    EXPECT_FALSE(Input::GetKey(Key::A));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, PointerFeedReportsMouseAndFingersInOrder) {
    ASSERT_EQ(PointerFeed::Current(), &input);
    Input::SetMousePosition({50, 60});
    Input::SetMouseButton(0, true);
    Input::SetTouch(5, TouchAction::Down, {700, 100});
    Input::SetTouch(5, TouchAction::Move, {710, 100});
    Input::SetTouch(5, TouchAction::Up, {710, 100});
    Input::SetMouseButton(0, false);
    std::vector<PointerChange> got;
    // Polled before any frame has run, to show that queued changes stay hidden until the next one.
    input.Poll(got);
    EXPECT_TRUE(got.empty()) << "changes are delivered in the next frame";
    Frame();
    input.Poll(got);
    struct Want { int id; PointerPhase phase; Vec2 pos; };
    // Changes from mouse and finger come out in the order they were injected, not grouped by
    // device. The mouse uses id 1000, and its Down and Up carry its last position because a button
    // call gives none.
    std::vector<Want> want = {{1000, PointerPhase::Move, {50, 60}}, {1000, PointerPhase::Down, {50, 60}},
                              {5, PointerPhase::Down, {700, 100}}, {5, PointerPhase::Move, {710, 100}},
                              {5, PointerPhase::Up, {710, 100}}, {1000, PointerPhase::Up, {50, 60}}};
    // An ASSERT, because the loop below indexes got by the size of want.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].id, want[i].id) << i;
        EXPECT_EQ(got[i].phase, want[i].phase) << i;
        EXPECT_EQ(got[i].position, want[i].pos) << i;
    }
    // Emptied first, so whatever is found afterwards can only come from the new Poll.
    got.clear();
    Frame();
    input.Poll(got);
    EXPECT_TRUE(got.empty()) << "each change is delivered once";
}
