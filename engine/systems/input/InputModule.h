#pragma once
// InputModule: the engine module behind eng::Input. Devices (the SDL layer) and injection (tests,
// scripts) write a raw state at any time; OnFrameBegin latches it, so every reader in one frame
// sees the same keys, edges, touches and axes. Create one per engine, after the engine:
//     eng::Engine engine;  eng::InputModule input;
// The newest live module is the one eng::Input reads.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneContext.h"
#include "engine/systems/input/InputBinding.h"
#include "engine/systems/input/InputTypes.h"
#include "engine/systems/input/Key.h"
#include "engine/systems/input/PointerFeed.h"

namespace eng {

enum class TouchAction { Down, Move, Up, Cancel };
class SdlInput;

// Also the UI's pointer feed: the mouse (id kMouseFingerId) and every finger, changes delivered
// in the frame after they happen, like every other input.
class InputModule : public EngineModule, public PointerFeed {
public:
    static constexpr int kMouseButtons = 5;
    static constexpr int kMouseFingerId = PointerFeed::kMouseId;  // the mouse as a finger

    InputModule();
    explicit InputModule(SceneContext& engine);
    ~InputModule() override;
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    static InputModule* Current();

    void OnFrameBegin() override;
    void Poll(std::vector<PointerChange>& out) override;
    // Reads SDL's keyboard, mouse, finger and gamepad events from the SdlEventHub from now on
    // (the window runner calls it once SDL's video is up). On the desktop the mouse then also
    // stands in for a finger, so the game's touch gestures (dragging the garage view) work.
    void ConnectSdl();
    // Latches the raw state as one frame of `dt` seconds (axis smoothing uses dt).
    void Latch(float dt);

    // --- Raw feed: devices and injection. Takes effect at the next latch. ---
    void FeedKey(Key k, bool down);
    void FeedMouseButton(int button, bool down);
    void FeedMousePosition(const Vec2& screenPos);
    void FeedScroll(float steps);
    void FeedTouch(int fingerId, TouchAction action, const Vec2& screenPos);
    void FeedGamepadAxis(GamepadAxis axis, float value);  // sticks -1..1, triggers 0..1
    void FeedGamepadButton(GamepadButton button, bool down);
    void FeedGamepadConnected(int count) { gamepadCount_ = count; }
    void SetDrive(DriveControl c, bool held);
    void SetAxisOverride(const std::string& name, float value) { overrides_[name] = value; }
    void ClearAxisOverride(const std::string& name) { overrides_.erase(name); }
    // Lets go of everything (keys, buttons, touches, pad, driving inputs, overrides).
    void ReleaseAll();

    // The mouse's left button also reports as a touch (fingerId kMouseFingerId).
    void SetMouseAsTouch(bool on) { mouseAsTouch_ = on; }
    bool MouseAsTouch() const { return mouseAsTouch_; }

    void SetBindings(std::vector<InputBinding> table);
    const std::vector<InputBinding>& Bindings() const { return bindings_; }

    // --- Latched reads (this frame). ---
    bool GetKey(Key k) const { return Bit(held_, k); }
    bool GetKeyDown(Key k) const { return Bit(down_, k); }
    bool GetKeyUp(Key k) const { return Bit(up_, k); }
    bool AnyKey() const;
    bool GetMouseButton(int b) const { return ValidButton(b) && mouseHeld_[b]; }
    bool GetMouseButtonDown(int b) const { return ValidButton(b) && mouseDown_[b]; }
    bool GetMouseButtonUp(int b) const { return ValidButton(b) && mouseUp_[b]; }
    const Vec2& MousePosition() const { return mousePos_; }
    const Vec2& MouseDelta() const { return mouseDelta_; }
    float MouseScroll() const { return scroll_; }
    const std::vector<Touch>& Touches() const { return touches_; }
    float GamepadAxisValue(GamepadAxis a) const;
    bool GamepadButtonHeld(GamepadButton b) const;
    int GamepadCount() const { return gamepadCount_; }

    // Named axes and buttons; unknown names read 0 / false (logged once per name).
    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;
    // A driving input: injected, or its entry of the bindings table held; 0..1 (triggers analog).
    float DriveValue(DriveControl c) const;
    bool GetDrive(DriveControl c) const { return DriveValue(c) > 0.5f; }
    bool GetDriveDown(DriveControl c) const;

private:
    using KeyBits = std::array<bool, size_t(Key::Count)>;
    static bool Bit(const KeyBits& bits, Key k) {
        return int(k) > 0 && int(k) < int(Key::Count) && bits[size_t(k)];
    }
    static bool ValidButton(int b) { return b >= 0 && b < kMouseButtons; }

    struct RawTouch {
        Vec2 position{0, 0};
        long long order = 0;
        bool began = false;  // not yet reported as Began
        bool ended = false;
        bool canceled = false;
        bool fromMouse = false;
    };
    struct AxisState {
        float value = 0;  // smoothed digital part
        float raw = 0;
        float analog = 0;
        bool held = false, down = false, up = false;
    };
    const AxisState* Find(const std::string& name) const;
    float Analog(const InputBinding& b) const;

    void RecordPointer(int id, PointerPhase phase, const Vec2& p);

    SceneContext* engine_ = nullptr;
    InputModule* previous_ = nullptr;
    PointerFeed* previousFeed_ = nullptr;
    std::unique_ptr<SdlInput> sdl_;
    std::vector<PointerChange> rawPointer_, pointer_;
    bool feedingMouseTouch_ = false;

    // Raw state.
    KeyBits rawKeys_{}, rawTapped_{};
    std::array<bool, kMouseButtons> rawMouse_{}, rawMouseTapped_{};
    Vec2 rawMousePos_{0, 0};
    float rawScroll_ = 0;
    std::map<int, RawTouch> rawTouches_;
    long long touchOrder_ = 0;
    std::array<float, size_t(GamepadAxis::Count)> rawPadAxes_{};
    std::array<bool, size_t(GamepadButton::Count)> rawPadButtons_{};
    std::array<bool, size_t(DriveControl::Count)> rawDrive_{}, rawDriveTapped_{};
    int gamepadCount_ = 0;

    // Latched state.
    KeyBits held_{}, down_{}, up_{};
    std::array<bool, kMouseButtons> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    Vec2 mousePos_{0, 0}, mouseDelta_{0, 0};
    bool mouseSeen_ = false;
    float scroll_ = 0;
    std::vector<Touch> touches_;
    std::map<int, Vec2> touchLast_;
    std::array<float, size_t(GamepadAxis::Count)> padAxes_{};
    std::array<bool, size_t(GamepadButton::Count)> padButtons_{};
    std::array<bool, size_t(DriveControl::Count)> drive_{}, drivePrev_{}, driveDown_{};

    std::vector<InputBinding> bindings_;
    std::vector<AxisState> axes_;
    std::map<std::string, float> overrides_;
    mutable std::map<std::string, bool> warned_;
    bool mouseAsTouch_ = false;
};

}  // namespace eng
