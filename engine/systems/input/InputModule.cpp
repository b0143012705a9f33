/*
 * Collects input as it arrives into raw state and, once a frame, turns that into the state the
 * reads answer from. The Feed methods, SetDrive and ReleaseAll write the raw side; OnFrameBegin
 * calls Latch, which compares it with the previous frame to find presses and releases, builds the
 * touch list and then works out every binding. Pointer changes travel in a queue of their own,
 * from RecordPointer through Latch to Poll. A new module becomes the current one and remembers its
 * predecessor, which its destructor puts back.
 */
#include "engine/systems/input/InputModule.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/systems/input/sdl/SdlInput.h"

namespace eng {

namespace {
InputModule* g_current = nullptr;

// Rescales what lies beyond the dead zone so the output grows from 0 at its edge instead of
// jumping. With dz 0.19, an input of 0.595 gives 0.405 / 0.81 = 0.5, and 1 still gives 1.
float ApplyDeadZone(float v, float dz) {
    float a = std::fabs(v);
    if (a <= dz) return 0;
    if (dz <= 0) return v;
    return (v < 0 ? -1.0f : 1.0f) * std::min(1.0f, (a - dz) / (1.0f - dz));
}
}  // namespace

InputModule::InputModule() : InputModule(SceneContext::Current()) {}

InputModule::InputModule(SceneContext& engine) : engine_(&engine) {
    engine_->AddModule(this);
    previous_ = g_current;
    g_current = this;
    previousFeed_ = PointerFeed::Current();
    PointerFeed::SetCurrent(this);
    SetBindings(DefaultBindings());
}

InputModule::~InputModule() {
    // Goes first because it was built on a reference to this module. The current pointers below
    // are restored only if they still name this module, so a newer one keeps its place.
    sdl_.reset();
    if (PointerFeed::Current() == this) PointerFeed::SetCurrent(previousFeed_);
    if (g_current == this) g_current = previous_;
    // engine_ is used only after checking that it is still the current context.
    if (SceneContext::HasCurrent() && &SceneContext::Current() == engine_) engine_->RemoveModule(this);
}

InputModule* InputModule::Current() { return g_current; }

void InputModule::SetBindings(std::vector<InputBinding> table) {
    bindings_ = std::move(table);
    // axes_ runs parallel to bindings_, index for index, so both change together. Held state is
    // lost: a button held across the swap reports a new press at the next latch.
    axes_.assign(bindings_.size(), AxisState{});
}

// The unscaled step keeps axis smoothing independent of the game's time scale.
void InputModule::OnFrameBegin() { Latch(engine_->GetClock().UnscaledDeltaTime()); }

void InputModule::ConnectSdl() {
    if (sdl_) return;
    sdl_ = std::make_unique<SdlInput>(*this);
    mouseAsTouch_ = true;
}

// Appends to out without clearing it, then empties the queue, so each change is handed over once.
void InputModule::Poll(std::vector<PointerChange>& out) {
    out.insert(out.end(), pointer_.begin(), pointer_.end());
    pointer_.clear();
}

void InputModule::RecordPointer(int id, PointerPhase phase, const Vec2& p) {
    rawPointer_.push_back({id, phase, p});
}

// --- Raw feed ---

void InputModule::FeedKey(Key k, bool down) {
    if (int(k) <= 0 || int(k) >= int(Key::Count)) return;
    // Remembers a press that may be released again before the next latch; without the mark, a
    // quick tap between two frames would vanish.
    if (down && !rawKeys_[size_t(k)]) rawTapped_[size_t(k)] = true;
    rawKeys_[size_t(k)] = down;
}

void InputModule::FeedMouseButton(int b, bool down) {
    if (!ValidButton(b)) return;
    if (down && !rawMouse_[b]) rawMouseTapped_[b] = true;
    // Kept so that feeding the same state twice does not send the UI a second press or release.
    bool was = rawMouse_[b];
    rawMouse_[b] = down;
    // The UI sees the mouse as one pointer: its left button presses and releases it.
    if (b == 0 && was != down) {
        RecordPointer(kMouseFingerId, down ? PointerPhase::Down : PointerPhase::Up, rawMousePos_);
        if (mouseAsTouch_) {
            // The pointer change is already recorded above; the flag stops FeedTouch from
            // recording it a second time.
            feedingMouseTouch_ = true;
            FeedTouch(kMouseFingerId, down ? TouchAction::Down : TouchAction::Up, rawMousePos_);
            feedingMouseTouch_ = false;
        }
    }
}

void InputModule::FeedMousePosition(const Vec2& p) {
    if (p == rawMousePos_) return;
    rawMousePos_ = p;
    RecordPointer(kMouseFingerId, PointerPhase::Move, p);
    // Hovering moves the pointer for the UI, but a finger exists only while the left button is
    // down.
    if (mouseAsTouch_ && rawMouse_[0]) {
        feedingMouseTouch_ = true;
        FeedTouch(kMouseFingerId, TouchAction::Move, p);
        feedingMouseTouch_ = false;
    }
}

void InputModule::FeedScroll(float steps) { rawScroll_ += steps; }

void InputModule::FeedTouch(int id, TouchAction action, const Vec2& p) {
    auto it = rawTouches_.find(id);
    // A touch that has ended but not yet been forgotten counts as gone. Hence Down or Move for
    // such a finger, or for an unknown one, starts a new touch, while Up or Cancel is ignored.
    bool live = it != rawTouches_.end() && !it->second.ended;
    if (!feedingMouseTouch_) {
        if (action == TouchAction::Down || action == TouchAction::Move)
            RecordPointer(id, live ? PointerPhase::Move : PointerPhase::Down, p);
        else if (live)
            RecordPointer(id, action == TouchAction::Up ? PointerPhase::Up : PointerPhase::Cancel,
                          p);
    }
    switch (action) {
        case TouchAction::Down:
        case TouchAction::Move:
            if (live) {
                it->second.position = p;
            } else {
                RawTouch t;
                t.position = p;
                // A running number, so that Latch can sort touches by when they began whatever
                // their finger ids are.
                t.order = ++touchOrder_;
                t.began = true;
                t.fromMouse = id == kMouseFingerId;
                rawTouches_[id] = t;
            }
            break;
        case TouchAction::Up:
        case TouchAction::Cancel:
            if (live) {
                it->second.position = p;
                it->second.ended = true;
                it->second.canceled = action == TouchAction::Cancel;
            }
            break;
    }
}

void InputModule::FeedGamepadAxis(GamepadAxis a, float v) {
    if (int(a) < 0 || int(a) >= int(GamepadAxis::Count)) return;
    rawPadAxes_[size_t(a)] = std::clamp(v, -1.0f, 1.0f);
}

void InputModule::FeedGamepadButton(GamepadButton b, bool down) {
    if (int(b) < 0 || int(b) >= int(GamepadButton::Count)) return;
    rawPadButtons_[size_t(b)] = down;
}

void InputModule::SetDrive(DriveControl c, bool held) {
    if (int(c) < 0 || int(c) >= int(DriveControl::Count)) return;
    if (held && !rawDrive_[size_t(c)]) rawDriveTapped_[size_t(c)] = true;
    rawDrive_[size_t(c)] = held;
}

void InputModule::ReleaseAll() {
    // Pointer endings are recorded before the raw state they are derived from is cleared. The
    // mouse's own touch is skipped, since the left button's Up on the pointer covers it.
    for (auto& [id, t] : rawTouches_)
        if (!t.fromMouse && !t.ended) RecordPointer(id, PointerPhase::Cancel, t.position);
    if (rawMouse_[0]) RecordPointer(kMouseFingerId, PointerPhase::Up, rawMousePos_);
    rawKeys_.fill(false);
    rawTapped_.fill(false);
    rawMouse_.fill(false);
    rawMouseTapped_.fill(false);
    rawScroll_ = 0;
    // Marked rather than erased, so the next latch can still report the ending. Latched key state
    // is likewise left alone, which lets Latch see the releases.
    for (auto& [id, t] : rawTouches_) t.ended = true;
    rawPadAxes_.fill(0);
    rawPadButtons_.fill(false);
    rawDrive_.fill(false);
    rawDriveTapped_.fill(false);
    overrides_.clear();
}

// --- Latch ---

void InputModule::Latch(float dt) {
    // Pointer changes wait for the frame like everything else; an unread backlog stays bounded.
    pointer_.insert(pointer_.end(), rawPointer_.begin(), rawPointer_.end());
    rawPointer_.clear();
    constexpr size_t kMaxBacklog = 4096;
    // Drops the oldest changes first: with 5000 waiting, the first 904 go.
    if (pointer_.size() > kMaxBacklog)
        pointer_.erase(pointer_.begin(), pointer_.end() - kMaxBacklog);

    for (size_t k = 1; k < size_t(Key::Count); ++k) {
        // A key pressed and released between two latches is held for this one and reports its
        // release at the next. A key released and pressed again in between shows no edge at all,
        // as it was held at both latches.
        bool now = rawKeys_[k] || rawTapped_[k];
        down_[k] = now && !held_[k];
        up_[k] = !now && held_[k];
        held_[k] = now;
    }
    rawTapped_.fill(false);

    for (int b = 0; b < kMouseButtons; ++b) {
        bool now = rawMouse_[b] || rawMouseTapped_[b];
        mouseDown_[b] = now && !mouseHeld_[b];
        mouseUp_[b] = !now && mouseHeld_[b];
        mouseHeld_[b] = now;
    }
    rawMouseTapped_.fill(false);
    // The first latch has no earlier position to compare with; without this check the mouse would
    // seem to leap from its initial value.
    mouseDelta_ = mouseSeen_ ? rawMousePos_ - mousePos_ : Vec2(0, 0);
    mousePos_ = rawMousePos_;
    mouseSeen_ = true;
    scroll_ = rawScroll_;
    rawScroll_ = 0;

    // Touches in the order they began; an ended touch is reported once, then forgotten.
    std::vector<std::pair<long long, int>> order;
    for (auto& [id, t] : rawTouches_) order.emplace_back(t.order, id);
    std::sort(order.begin(), order.end());
    touches_.clear();
    for (auto& [ord, id] : order) {
        RawTouch& rt = rawTouches_[id];
        Touch t;
        t.fingerId = id;
        t.position = rt.position;
        t.fromMouse = rt.fromMouse;
        // Beginning wins over ending: a touch that did both since the last latch is Began now and
        // keeps its ended mark, so Ended or Canceled follows next frame.
        if (rt.began) {
            t.phase = TouchPhase::Began;
            rt.began = false;
        } else {
            // Measured from the position at the previous latch, so an ending touch still carries
            // its final movement.
            t.deltaPosition = rt.position - touchLast_[id];
            if (rt.ended)
                t.phase = rt.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            else
                t.phase = (t.deltaPosition.x != 0 || t.deltaPosition.y != 0)
                              ? TouchPhase::Moved
                              : TouchPhase::Stationary;
        }
        touchLast_[id] = rt.position;
        touches_.push_back(t);
    }
    // Goes by the reported phase, not the raw ended mark, which would drop a short touch before
    // its ending was seen.
    for (auto& t : touches_)
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            rawTouches_.erase(t.fingerId);
            touchLast_.erase(t.fingerId);
        }

    padAxes_ = rawPadAxes_;
    padButtons_ = rawPadButtons_;
    for (size_t c = 0; c < size_t(DriveControl::Count); ++c)
        drive_[c] = rawDrive_[c] || rawDriveTapped_[c];
    rawDriveTapped_.fill(false);

    // Has to follow the latching above: bindings read this frame's keys, pad, drive state, scroll
    // and touches.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const InputBinding& b = bindings_[i];
        AxisState& s = axes_[i];
        auto anyKey = [&](const std::vector<Key>& ks) {
            return std::any_of(ks.begin(), ks.end(), [&](Key k) { return GetKey(k); });
        };
        auto anyPad = [&](const std::vector<GamepadButton>& bs) {
            return std::any_of(bs.begin(), bs.end(),
                               [&](GamepadButton x) { return GamepadButtonHeld(x); });
        };
        auto anyDrive = [&](const std::vector<DriveControl>& ds) {
            return std::any_of(ds.begin(), ds.end(),
                               [&](DriveControl d) { return drive_[size_t(d)]; });
        };
        bool pos = anyKey(b.positiveKeys) || anyPad(b.positiveButtons) || anyDrive(b.positiveDrive);
        bool neg = anyKey(b.negativeKeys) || anyPad(b.negativeButtons) || anyDrive(b.negativeDrive);
        // Opposite directions cancel out, so with both pressed the axis drifts back to 0 at
        // gravity.
        float target = float(pos) - float(neg);
        if (target != 0) {
            // At 0.8 with the opposite key pressed, 3 units per second and a 0.02 s frame, the
            // value goes to 0 and then to -0.06; without snap it would be 0.74.
            if (b.snap && s.value * target < 0) s.value = 0;
            s.value = math::MoveTowards(s.value, target, b.sensitivity * dt);
        } else {
            s.value = math::MoveTowards(s.value, 0, b.gravity * dt);
        }
        s.raw = target;
        s.analog = Analog(b);
        // Uses pos rather than target, so pressing the negative side as well does not release the
        // button.
        bool held = pos || s.analog > 0.5f;  // the positive side only
        s.down = held && !s.held;
        s.up = !held && s.held;
        s.held = held;
    }

    // Runs last because drive inputs can draw on the axis state just computed, as DriveValue does.
    // Edges come from the combined state: a second source joining one already held is not a new
    // press.
    for (size_t c = 0; c < size_t(DriveControl::Count); ++c) {
        bool now = GetDrive(DriveControl(c));
        driveDown_[c] = now && !drivePrev_[c];
        drivePrev_[c] = now;
    }
}

float InputModule::Analog(const InputBinding& b) const {
    float v = 0;
    if (b.gamepadAxis != GamepadAxis::None) {
        v = ApplyDeadZone(padAxes_[size_t(b.gamepadAxis)], b.deadZone);
        if (b.invertAxis) v = -v;
    }
    switch (b.mouse) {
        case MouseAxis::None:
            break;
        case MouseAxis::Scroll:
            // Mouse sources replace any stick value instead of adding to it.
            v = scroll_ * b.mouseScale;
            break;
        case MouseAxis::DeltaX:
        case MouseAxis::DeltaY: {
            // On a phone the first finger drives the mouse axes; here the mouse does, else that
            // finger.
            Vec2 d = mouseDelta_;
            // Only the first real finger counts, even while it rests and another moves. Mouse-made
            // touches are passed over, since mouseDelta_ already speaks for the mouse.
            if (d.x == 0 && d.y == 0)
                for (auto& t : touches_)
                    if (!t.fromMouse) {
                        d = t.deltaPosition;
                        break;
                    }
            // A move of 40 pixels at the default scale of 0.1 gives 4; unlike a stick, this is not
            // limited to 1.
            v = (b.mouse == MouseAxis::DeltaX ? d.x : d.y) * b.mouseScale;
            break;
        }
    }
    return v;
}

// --- Reads ---

bool InputModule::AnyKey() const {
    // Looks at keys alone; mouse and pad buttons do not count.
    return std::any_of(held_.begin(), held_.end(), [](bool b) { return b; });
}

float InputModule::GamepadAxisValue(GamepadAxis a) const {
    // The latched value as fed, without the dead zone or inversion that bindings apply.
    return (int(a) >= 0 && int(a) < int(GamepadAxis::Count)) ? padAxes_[size_t(a)] : 0.0f;
}

bool InputModule::GamepadButtonHeld(GamepadButton b) const {
    return int(b) >= 0 && int(b) < int(GamepadButton::Count) && padButtons_[size_t(b)];
}

const InputModule::AxisState* InputModule::Find(const std::string& name) const {
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].name == name) return &axes_[i];
    // Game code may ask for the same name every frame, so each unknown name is logged once.
    if (!warned_[name]) {
        warned_[name] = true;
        Log::Warning("Input: no axis or button named \"", name, "\"");
    }
    return nullptr;
}

float InputModule::GetAxis(const std::string& name) const {
    // Overrides come before the lookup, so they also work for names that have no binding. Buttons
    // never consult them.
    if (auto it = overrides_.find(name); it != overrides_.end()) return it->second;
    const AxisState* s = Find(name);
    if (!s) return 0;
    // The stronger source wins with its sign: keys at 0.3 against a stick at -0.7 give -0.7.
    return std::fabs(s->analog) > std::fabs(s->value) ? s->analog : s->value;
}

float InputModule::GetAxisRaw(const std::string& name) const {
    if (auto it = overrides_.find(name); it != overrides_.end()) return it->second;
    const AxisState* s = Find(name);
    if (!s) return 0;
    // Here the digital side is -1, 0 or 1 without smoothing, so a pressed key beats a half-pushed
    // stick.
    return std::fabs(s->analog) > std::fabs(s->raw) ? s->analog : s->raw;
}

bool InputModule::GetButton(const std::string& name) const {
    const AxisState* s = Find(name);
    return s && s->held;
}

bool InputModule::GetButtonDown(const std::string& name) const {
    const AxisState* s = Find(name);
    return s && s->down;
}

bool InputModule::GetButtonUp(const std::string& name) const {
    const AxisState* s = Find(name);
    return s && s->up;
}

float InputModule::DriveValue(DriveControl c) const {
    if (int(c) < 0 || int(c) >= int(DriveControl::Count)) return 0;
    if (drive_[size_t(c)]) return 1;
    const std::string name = DriveControlName(c);
    // Searches directly instead of through Find, so a table without this entry yields 0 and no
    // warning.
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].name == name) {
            const AxisState& s = axes_[i];
            // A key gives the full 1 at once, while a trigger stays proportional: pulled to 0.595
            // it gives 0.5.
            return std::max({s.raw > 0 ? 1.0f : 0.0f, std::clamp(s.analog, 0.0f, 1.0f)});
        }
    return 0;
}

bool InputModule::GetDriveDown(DriveControl c) const {
    return int(c) >= 0 && int(c) < int(DriveControl::Count) && driveDown_[size_t(c)];
}

// --- Names ---

namespace {
// Indexed by the enum's value, so the order must follow DriveControl. The spelling must match the
// binding names, which DriveValue compares exactly.
constexpr const char* kDriveNames[] = {"Gas", "Brake", "Left", "Right", "Nitro", "Handbrake"};
}

const char* DriveControlName(DriveControl c) {
    int i = int(c);
    return (i >= 0 && i < int(DriveControl::Count)) ? kDriveNames[i] : "?";
}

// Ignores case, so "NITRO" finds Nitro; out is left untouched when nothing matches.
bool DriveControlFromName(const std::string& name, DriveControl& out) {
    for (int i = 0; i < int(DriveControl::Count); ++i) {
        std::string n = kDriveNames[i];
        // Lengths are compared first because std::equal would otherwise read past the end of a
        // shorter name.
        if (n.size() == name.size() &&
            std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                // std::tolower is undefined for negative values other than EOF, which a plain char
                // may hold.
                return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
            })) {
            out = DriveControl(i);
            return true;
        }
    }
    return false;
}

}  // namespace eng
