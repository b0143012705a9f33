// SDL's events as the window delivers them become the input the game reads: keys by scancode,
// the mouse with y flipped upward, wheel steps, fingers in pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/TextEntry.h"
#include "engine/systems/platform/SdlEventHub.h"
#include "engine/systems/platform/Screen.h"

using namespace eng;

namespace {
// Passes hand-made SDL events to the hub and reads the result through Input after a frame. No
// window is needed, and each test decides exactly which events share a frame.
struct SdlInputTest : ::testing::Test {
    Engine engine;
    InputModule input;
    void SetUp() override {
        // Flipping y and turning finger fractions into pixels both depend on the screen size, so
        // it is fixed for the numbers below.
        Screen::SetSize(1280, 720);
        input.ConnectSdl();
    }
    void Send(SDL_Event e) { SdlEventHub::Dispatch(e); }
    // Fills in the scancode and leaves the keycode at zero, so the keys are told apart by position
    // alone. Inside the fixture this name hides the engine's key type, which is why the tests
    // write eng::Key.
    void Key(SDL_Scancode s, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = s;
        e.key.repeat = repeat;
        Send(e);
    }
    // Events take effect for the game at a frame, so a test calls this between sending and
    // checking.
    void Frame() { engine.Frame(1 / 60.f); }
};
}  // namespace

// Several scancodes may stand for one key: both Escape and the Android back button give Escape,
// and the keypad's Enter gives Return.
TEST_F(SdlInputTest, KeysByScancode) {
    struct Case {
        SDL_Scancode scancode;
        eng::Key key;
    };
    for (auto c : {Case{SDL_SCANCODE_W, eng::Key::W}, Case{SDL_SCANCODE_Z, eng::Key::Z},
                   Case{SDL_SCANCODE_0, eng::Key::Alpha0}, Case{SDL_SCANCODE_5, eng::Key::Alpha5},
                   Case{SDL_SCANCODE_UP, eng::Key::Up}, Case{SDL_SCANCODE_ESCAPE, eng::Key::Escape}, Case{SDL_SCANCODE_AC_BACK, eng::Key::Escape},
                   Case{SDL_SCANCODE_KP_ENTER, eng::Key::Return}, Case{SDL_SCANCODE_LSHIFT, eng::Key::LeftShift},
                   Case{SDL_SCANCODE_F12, eng::Key::F12}}) {
        SCOPED_TRACE(KeyName(c.key));
        Key(c.scancode, true);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        // The operating system repeats a held key as more down events. The key has to stay held
        // without counting as pressed again.
        Key(c.scancode, true, /*repeat=*/true);
        Frame();
        EXPECT_TRUE(Input::GetKey(c.key));
        EXPECT_FALSE(Input::GetKeyDown(c.key)) << "auto-repeat is no new press";
        // Releasing it also readies the next case, as the back button maps to the same key as the
        // Escape case before it.
        Key(c.scancode, false);
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(c.key));
    }
}

// All four events go in before a single frame, so each has to keep its own result and none may
// replace another.
TEST_F(SdlInputTest, MouseWheelAndFingers) {
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 100;
    m.motion.y = 20;  // near the top of the window
    Send(m);
    SDL_Event b{};
    b.type = SDL_MOUSEBUTTONDOWN;
    // SDL numbers the right button 3 and the game reads it as 1, with 0 for the left.
    b.button.button = SDL_BUTTON_RIGHT;
    b.button.x = 100;
    b.button.y = 20;
    Send(b);
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = 1;
    w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(w);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 3;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.75f;
    Send(f);
    Frame();
    // 720 - 20 = 700.
    EXPECT_EQ(Input::MousePosition(), Vec2(100, 700)) << "y grows upward";
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FLOAT_EQ(Input::MouseScroll(), -1) << "a flipped wheel reads the other way";
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    // SDL gives fingers as fractions of the window with y downward: 0.25 * 1280 = 320 and (1 -
    // 0.75) * 720 = 180.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(320, 180));

    // Mouse events SDL makes up from fingers are not a second pointer.
    SDL_Event fake{};
    fake.type = SDL_MOUSEMOTION;
    // This id marks a mouse event that SDL derived from a touch. If it were taken as real, the
    // pointer would jump to (900, 220).
    fake.motion.which = SDL_TOUCH_MOUSEID;
    fake.motion.x = 900;
    fake.motion.y = 500;
    Send(fake);
    Frame();
    EXPECT_EQ(Input::MousePosition(), Vec2(100, 700));
}

// Follows one drag through its phases, a frame for each: began, moved, ended, gone. Code written
// for touches can then be used with a mouse.
TEST_F(SdlInputTest, OnTheDesktopTheMouseDragsLikeAFinger) {
    auto button = [&](bool down) {
        SDL_Event b{};
        b.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        b.button.button = SDL_BUTTON_LEFT;
        b.button.x = 200;
        b.button.y = 300;
        Send(b);
    };
    button(true);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::GetTouch(0).fromMouse);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 230;
    m.motion.y = 300;
    Send(m);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The pointer went from x 200 to x 230 at the same height, so only x changes.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, 0));
    button(false);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is reported for one frame, so that the game can react to it, and is gone in
    // the next.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// The window's text events become the typed edits a focused field takes, key repeats included,
// and only while a field wants text.
TEST_F(SdlInputTest, TextEventsBecomeTypedEditsWhileAFieldWantsThem) {
    // Finished text and text still being composed lie in different members of the event union, so
    // the type decides which one is filled. The copy is cut to the buffer's size and always
    // terminated.
    auto text = [&](Uint32 type, const char* s) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_TEXTINPUT) SDL_strlcpy(e.text.text, s, sizeof(e.text.text));
        else SDL_strlcpy(e.edit.text, s, sizeof(e.edit.text));
        Send(e);
    };
    // Sets the keycode and no scancode, unlike the fixture's Key, because the editing keys are
    // recognised by keycode here.
    auto key = [&](SDL_Keycode k, bool repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        Send(e);
    };
    text(SDL_TEXTINPUT, "x");
    key(SDLK_BACKSPACE, false);
    // Text typed before a field asks for it is dropped and not saved up, or it would appear in the
    // next field opened.
    EXPECT_TRUE(TextEntry::Take().empty()) << "no field asked for text";
    TextEntry::Start({10, 10, 200, 40});
    text(SDL_TEXTEDITING, "k");
    text(SDL_TEXTINPUT, "Ka");
    key(SDLK_BACKSPACE, false);
    key(SDLK_BACKSPACE, true);
    key(SDLK_KP_ENTER, false);
    using K = TextEntry::EditKind;
    // The edits come out in the order they arrived. The repeated Backspace counts a second time,
    // unlike a repeated game key, so that holding it keeps deleting. The keypad's Enter submits.
    EXPECT_EQ(TextEntry::Take(), (std::vector<TextEntry::Edit>{{K::Compose, "k"}, {K::Insert, "Ka"}, {K::Backspace, ""},
                                                               {K::Backspace, ""}, {K::Submit, ""}}));
    TextEntry::Stop();
    text(SDL_TEXTINPUT, "y");
    // The earlier edits were handed over by the last Take and the "y" came after Stop, so nothing
    // is left.
    EXPECT_TRUE(TextEntry::Take().empty());
}
