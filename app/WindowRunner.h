#pragma once
// The game in a window: SDL2 with an OpenGL 3.3 core context (GLES 3 as a fallback), 1280x720
// resizable or desktop fullscreen, vsync with a frame cap, real-time frames. Focus loss and
// minimising pause the game (Engine::SetFocus(false)); the screen saver stays off while it runs;
// the close button quits. --screenshot PATH [--after S] writes a PNG of a frame and quits; with
// --headless the window stays hidden and the clock is the virtual one (1/60 s per frame).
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
