/*
 * Gives game code a static front to whichever InputModule is current. Reads forward to the state
 * the module latched for this frame and fall back to false, zero or an empty list when there is
 * none. Injection goes through Writer() to the module's feed and setter methods, so with no module
 * it is dropped after one warning.
 */
#include "engine/systems/input/Input.h"

#include "engine/base/Log.h"
#include "engine/systems/platform/Screen.h"

namespace eng {

namespace {
// Asked anew on each call, since creating or destroying a module changes which one is current.
InputModule* M() { return InputModule::Current(); }

// Injection without a module would be lost silently; say so once.
InputModule* Writer() {
    InputModule* m = M();
    // Shared by every injecting call: one warning for the whole run, even if a module comes and
    // goes in between.
    static bool warned = false;
    if (!m && !warned) {
        warned = true;
        Log::Warning("Input: no InputModule exists; injected input is ignored");
    }
    return m;
}

// Touches() returns a reference, so its empty answer has to outlive the call.
const std::vector<Touch> kNoTouches;
}  // namespace

bool Input::GetKey(Key k) { return M() && M()->GetKey(k); }
bool Input::GetKeyDown(Key k) { return M() && M()->GetKeyDown(k); }
bool Input::GetKeyUp(Key k) { return M() && M()->GetKeyUp(k); }
bool Input::AnyKey() { return M() && M()->AnyKey(); }

bool Input::GetMouseButton(int b) { return M() && M()->GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return M() && M()->GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return M() && M()->GetMouseButtonUp(b); }
Vec2 Input::MousePosition() { return M() ? M()->MousePosition() : Vec2(0, 0); }
Vec2 Input::MouseDelta() { return M() ? M()->MouseDelta() : Vec2(0, 0); }
float Input::MouseScroll() { return M() ? M()->MouseScroll() : 0.0f; }

int Input::TouchCount() { return M() ? int(M()->Touches().size()) : 0; }
Touch Input::GetTouch(int i) {
    const auto& t = Touches();
    // With no module the list is empty, so any index yields the default Touch. The sign is checked
    // before the cast, which would turn -1 into a huge index.
    return (i >= 0 && i < int(t.size())) ? t[size_t(i)] : Touch{};
}
// The module refills its list at each latch; copy whatever must outlast the frame.
const std::vector<Touch>& Input::Touches() { return M() ? M()->Touches() : kNoTouches; }

float Input::GetAxis(const std::string& n) { return M() ? M()->GetAxis(n) : 0.0f; }
float Input::GetAxisRaw(const std::string& n) { return M() ? M()->GetAxisRaw(n) : 0.0f; }
bool Input::GetButton(const std::string& n) { return M() && M()->GetButton(n); }
bool Input::GetButtonDown(const std::string& n) { return M() && M()->GetButtonDown(n); }
bool Input::GetButtonUp(const std::string& n) { return M() && M()->GetButtonUp(n); }

float Input::GamepadAxisValue(GamepadAxis a) { return M() ? M()->GamepadAxisValue(a) : 0.0f; }
bool Input::GamepadButtonHeld(GamepadButton b) { return M() && M()->GamepadButtonHeld(b); }
int Input::GamepadCount() { return M() ? M()->GamepadCount() : 0; }

bool Input::GetDrive(DriveControl c) { return M() && M()->GetDrive(c); }
bool Input::GetDriveDown(DriveControl c) { return M() && M()->GetDriveDown(c); }
float Input::DriveValue(DriveControl c) { return M() ? M()->DriveValue(c) : 0.0f; }

Vec2 Input::ScreenSize() { return Vec2(float(Screen::Width()), float(Screen::Height())); }

void Input::SetKey(Key k, bool down) {
    if (auto* m = Writer()) m->FeedKey(k, down);
}
void Input::TapKey(Key k) {
    if (auto* m = Writer()) {
        // The press leaves a tap mark that outlives the release right after it, so the next latch
        // still sees the key held. For a key already down no new mark is set, and the call simply
        // releases it.
        m->FeedKey(k, true);
        m->FeedKey(k, false);
    }
}
void Input::SetMouseButton(int b, bool down) {
    if (auto* m = Writer()) m->FeedMouseButton(b, down);
}
void Input::SetMousePosition(const Vec2& p) {
    if (auto* m = Writer()) m->FeedMousePosition(p);
}
void Input::AddScroll(float s) {
    if (auto* m = Writer()) m->FeedScroll(s);
}
void Input::SetTouch(int id, TouchAction a, const Vec2& p) {
    if (auto* m = Writer()) m->FeedTouch(id, a, p);
}
void Input::SetDrive(DriveControl c, bool held) {
    if (auto* m = Writer()) m->SetDrive(c, held);
}
void Input::SetAxisOverride(const std::string& n, float v) {
    if (auto* m = Writer()) m->SetAxisOverride(n, v);
}
void Input::ClearAxisOverride(const std::string& n) {
    if (auto* m = Writer()) m->ClearAxisOverride(n);
}
void Input::ReleaseAll() {
    if (auto* m = Writer()) m->ReleaseAll();
}

}  // namespace eng
