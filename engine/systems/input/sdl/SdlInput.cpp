/*
 * Turns SDL events into calls on the input module's raw feed and into text edits for the focused
 * field. The constructor opens the gamepad subsystem, subscribes Handle to the event hub and
 * installs the text entry handler; the destructor undoes these. Handle does the dispatch,
 * translating key and button codes and flipping positions to y up. Gamepad axis and button events
 * first update that pad's own record in pads_, then the merged state of all pads is fed, so the
 * module sees a single gamepad.
 */
#include "engine/systems/input/sdl/SdlInput.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/input/Key.h"
#include "engine/systems/input/TextEntry.h"
#include "engine/systems/platform/SdlEventHub.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/storage/DataPaths.h"

namespace eng {

namespace {
// The range checks rely on letters, 1 to 9 and F1 to F12 being consecutive both in SDL's scancodes
// and in Key: SDL_SCANCODE_C is A plus 2, which gives Key::C. Scancodes are physical positions, so
// the result does not follow the keyboard layout.
Key KeyOf(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return Key(int(Key::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return Key(int(Key::Alpha1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return Key(int(Key::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        // SDL places 0 after 9 while Key has Alpha0 before Alpha1, so 0 can't join the range
        // above.
        case SDL_SCANCODE_0:
            return Key::Alpha0;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_AC_BACK:  // a phone's back button
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        default:
            return Key::Unknown;
    }
}

// SDL counts left, middle, right; the module's order is left 0, right 1, middle 2. A button
// outside the five gives -1, which the caller must check.
int MouseButtonOf(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}
}  // namespace

SdlInput::SdlInput(InputModule& module) : module_(module) {
    // Opening the subsystem also reports already connected pads as CONTROLLERDEVICEADDED.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        controllerSubsystem_ = true;
    else
        Log::Warning("Input: no gamepad support: ", SDL_GetError());
    // SDL knows the common pads; a player's own mappings may sit in the data folder.
    std::error_code ec;
    std::string extra = DataPaths::Root() + "/gamecontrollerdb.txt";
    if (controllerSubsystem_ && std::filesystem::is_regular_file(extra, ec)) {
        int added = SDL_GameControllerAddMappingsFromFile(extra.c_str());
        if (added < 0)
            Log::Warning("Input: ", extra, " is not a gamepad mapping file: ", SDL_GetError());
        else
            Log::Info("Input: ", added, " gamepad mappings from ", extra);
    }
    // The callback captures this, so the subscription must not outlive the object; hubId_ is kept
    // for the destructor.
    hubId_ = SdlEventHub::Subscribe([this](const SDL_Event& e) { Handle(e); });
    // A focused input field opens SDL's text entry, with the input method's window by the field.
    TextEntry::SetPlatformHandler([](bool on, const Rect& r) {
        // The handler stays installed whatever the state of SDL's video, which text input depends
        // on.
        if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
        if (!on) {
            SDL_StopTextInput();
            return;
        }
        int w = 0, h = 0;
        if (SDL_Window* win = SDL_GL_GetCurrentWindow()) SDL_GetWindowSize(win, &w, &h);
        // The rect's origin is bottom-left, while SDL wants the top edge measured downward: with h
        // = 600 and a field from y 100 to 140, the top is 600 - 140 = 460.
        SDL_Rect ime{int(r.x), h - int(r.YMax()), int(r.w), int(r.h)};
        SDL_SetTextInputRect(&ime);
        SDL_StartTextInput();
    });
}

SdlInput::~SdlInput() {
    // Events are cut off first, so that none reaches Handle while the pads are being closed. The
    // pads in turn have to be closed before their subsystem quits.
    SdlEventHub::Unsubscribe(hubId_);
    TextEntry::SetPlatformHandler({});
    for (auto& [id, p] : pads_)
        if (p.handle) SDL_GameControllerClose(p.handle);
    pads_.clear();
    if (controllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Scales by the ratio of drawable to window size, then flips y. With an 800x600 window and a
// 1600x1200 screen, (100, 50) becomes (200, 1200 - 100) = (200, 1100). An unknown window or one of
// zero size leaves the scale at 1.
Vec2 SdlInput::ToPixels(unsigned windowId, float x, float y) const {
    float sx = 1, sy = 1;
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = float(Screen::Width()) / float(ww);
            sy = float(Screen::Height()) / float(wh);
        }
    }
    return Vec2(x * sx, float(Screen::Height()) - y * sy);
}

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_TEXTINPUT:
            TextEntry::Push({TextEntry::EditKind::Insert, e.text.text});
            break;
        case SDL_TEXTEDITING:
            TextEntry::Push({TextEntry::EditKind::Compose, e.edit.text});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Editing keys reach a focused field with their repeats, as a text box expects.
            if (e.type == SDL_KEYDOWN && TextEntry::Active()) {
                SDL_Keycode k = e.key.keysym.sym;
                if (k == SDLK_BACKSPACE) TextEntry::Push({TextEntry::EditKind::Backspace, ""});
                else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) TextEntry::Push({TextEntry::EditKind::Submit, ""});
            }
            // Repeats stop here, after the text field has had them, so the module gets only real
            // presses and releases.
            if (e.key.repeat) break;
            module_.FeedKey(KeyOf(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as finger events
            module_.FeedMousePosition(
                ToPixels(e.motion.windowID, float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also report a finger as a mouse button; without this test one tap would be
            // fed twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int b = MouseButtonOf(e.button.button);
            // The position goes in before the button, so the module already knows where the click
            // is when the press arrives. It is fed even for a button that has no mapping.
            module_.FeedMousePosition(
                ToPixels(e.button.windowID, float(e.button.x), float(e.button.y)));
            if (b >= 0) module_.FeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports the opposite sign, which is undone here.
            module_.FeedScroll(
                float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates are 0..1 over the window, y downward.
            Vec2 p(e.tfinger.x * float(Screen::Width()),
                   (1.0f - e.tfinger.y) * float(Screen::Height()));
            TouchAction a = e.type == SDL_FINGERDOWN ? TouchAction::Down
                            : e.type == SDL_FINGERUP ? TouchAction::Up
                                                     : TouchAction::Move;
            // The remainder stays below 1000, the mouse's pointer id, so a finger can't be taken
            // for the mouse.
            module_.FeedTouch(int(e.tfinger.fingerId % 1000), a, p);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is a device index, but for a removed one it is the
            // instance id that keys pads_.
            OpenController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            auto it = pads_.find(e.caxis.which);
            // Events from pads that were not opened are ignored, and the axis number is checked
            // because it indexes the array directly.
            if (it == pads_.end() || e.caxis.axis >= int(GamepadAxis::Count)) break;
            // SDL's range is -32768 to 32767, so the lowest value would come out just under -1
            // without the clamp.
            it->second.axes[e.caxis.axis] = std::max(-1.0f, float(e.caxis.value) / 32767.0f);
            FeedMergedPad();
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto it = pads_.find(e.cbutton.which);
            if (it == pads_.end() || e.cbutton.button >= int(GamepadButton::Count)) break;
            it->second.buttons[e.cbutton.button] = e.type == SDL_CONTROLLERBUTTONDOWN;
            FeedMergedPad();
            break;
        }
        default:
            break;
    }
}

void SdlInput::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::Warning("Input: cannot open gamepad ", deviceIndex, ": ", SDL_GetError());
        return;
    }
    int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // The same pad can be announced twice. SDL counts opens, so this close gives back only the
    // extra one and the stored handle stays valid.
    if (pads_.count(id)) {
        SDL_GameControllerClose(c);
        return;
    }
    pads_[id].handle = c;
    Log::Info("Input: gamepad connected: ",
              SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?");
    module_.FeedGamepadConnected(int(pads_.size()));
}

void SdlInput::CloseController(int instanceId) {
    auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    if (it->second.handle) SDL_GameControllerClose(it->second.handle);
    pads_.erase(it);
    module_.FeedGamepadConnected(int(pads_.size()));
    // Feeding again without the erased pad releases whatever it still held; with no pads left, all
    // axes go to 0 and all buttons to up.
    FeedMergedPad();
}

// Several pads act as one: per axis the value furthest from rest, per button any pad's.
void SdlInput::FeedMergedPad() {
    for (int a = 0; a < int(GamepadAxis::Count); ++a) {
        float v = 0;
        // Comparing magnitudes keeps the sign: pads at -0.8 and 0.3 give -0.8, and an idle pad
        // can't cancel one in use.
        for (auto& [id, p] : pads_)
            if (std::fabs(p.axes[a]) > std::fabs(v)) v = p.axes[a];
        module_.FeedGamepadAxis(GamepadAxis(a), v);
    }
    for (int b = 0; b < int(GamepadButton::Count); ++b) {
        bool down = false;
        for (auto& [id, p] : pads_) down = down || p.buttons[b];
        module_.FeedGamepadButton(GamepadButton(b), down);
    }
}

}  // namespace eng
