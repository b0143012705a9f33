#pragma once
// The game without a window: a virtual clock of 1/60 s per frame (--fps N for another rate), the null audio backend and no
// renderer, so runs repeat exactly and go as fast as the machine allows. With --script the script
// drives the game; otherwise it runs until the game quits, or for --duration seconds.
#include "app/Options.h"

namespace eng {
class Engine;
}

namespace app {

class ScriptRunner;

class HeadlessRunner {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessRunner(const Options& options) : options_(options) {}
    // The process exit code: 0, or the script's 1 / 2, or 2 for a bad start scene.
    int Run();
    // Plays the script on the virtual clock, `frameSeconds` a frame, until it ends (or the game quits).
    static void Drive(eng::Engine& engine, ScriptRunner& script, float frameSeconds = kFrameSeconds);

private:
    const Options& options_;
};

// Prints the script's outcome (stdout when it passed, stderr otherwise); returns its exit code.
int ReportScript(const ScriptRunner& script);

}  // namespace app
