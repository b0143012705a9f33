#pragma once
// SdlInput: turns SDL keyboard, mouse, wheel, finger and game-controller events into the input
// module's raw feed. Only the window runner uses it; game code never sees SDL.
//     eng::SdlInput sdlInput(inputModule);   // after SDL_Init(SDL_INIT_VIDEO)
//     while (SDL_PollEvent(&e)) sdlInput.Handle(e);
#include <map>

#include "engine/input/InputTypes.h"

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

    // The window's size in the units of SDL's mouse events (y is flipped to grow upward).
    void SetWindowSize(int width, int height);
    void Handle(const SDL_Event& e);

private:
    void OpenController(int deviceIndex);
    void CloseController(int instanceId);
    void FeedMergedPad();

    InputModule& module_;
    int width_ = 1280, height_ = 720;
    struct Pad {
        _SDL_GameController* handle = nullptr;
        float axes[int(GamepadAxis::Count)] = {};
        bool buttons[int(GamepadButton::Count)] = {};
    };
    std::map<int, Pad> pads_;  // by SDL joystick instance id
    bool controllerSubsystem_ = false;
};

}  // namespace eng
