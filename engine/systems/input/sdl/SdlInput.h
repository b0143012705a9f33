#pragma once
// SdlInput: turns SDL keyboard, mouse, wheel, finger and game-controller events (delivered by the
// SdlEventHub) into the input module's raw feed. InputModule::ConnectSdl() makes one; game code
// never sees SDL. Positions become drawable pixels with y growing upward. Gamepads go through
// SDL's controller database, plus the mappings of DATA/gamecontrollerdb.txt when that file exists.
#include <map>

#include "engine/systems/input/InputTypes.h"

union SDL_Event;
struct _SDL_GameController;

namespace eng {

class InputModule;

class SdlInput {
public:
    explicit SdlInput(InputModule& module);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void Handle(const SDL_Event& e);

private:
    void OpenController(int deviceIndex);
    void CloseController(int instanceId);
    void FeedMergedPad();

    // A position in window coordinates (SDL's, y down) as drawable pixels, y up.
    Vec2 ToPixels(unsigned windowId, float x, float y) const;

    InputModule& module_;
    int hubId_ = 0;
    struct Pad {
        _SDL_GameController* handle = nullptr;
        float axes[int(GamepadAxis::Count)] = {};
        bool buttons[int(GamepadButton::Count)] = {};
    };
    std::map<int, Pad> pads_;  // by SDL joystick instance id
    bool controllerSubsystem_ = false;
};

}  // namespace eng
