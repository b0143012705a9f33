#pragma once
// The game in a window: SDL2 with an OpenGL 3.3 core context (GLES 3 as a fallback), 1280x720
// resizable or desktop fullscreen, vsync with a frame cap. A player's frames run on the wall
// clock; a script, a screenshot or a hidden window (--headless) steps the game's fixed clock,
// 1/60 s a frame or 1/--fps (FrameClock). Focus loss and minimising pause the game
// (Engine::SetFocus(false)); the screen saver stays off while it runs; the close button quits.
// --screenshot PATH [--after S] writes a PNG of a frame and quits; with --headless the window
// stays hidden.
#include <functional>

#include "app/Options.h"

namespace eng {
class Engine;
}

namespace app {

class WindowRunner {
public:
    explicit WindowRunner(const Options& options) : options_(options) {}
    // The process exit code: 0; 1 when no window can be made or the screenshot failed; 2 for a
    // bad start scene.
    int Run();

    // Called once per frame before the engine's frame (script runners hook in here); returning
    // false ends the run. Its exit code comes from `exitCode` when set.
    std::function<bool(eng::Engine&)> beforeFrame;
    int exitCode = 0;

private:
    const Options& options_;
};

}  // namespace app
