#pragma once
// The game without a window: a virtual clock of 1/60 s per frame, the null audio backend and no
// renderer, so runs repeat exactly and go as fast as the machine allows. With --script the script
// drives the game; otherwise it runs until the game quits, or for --duration seconds.
#include "app/Options.h"

namespace app {

class HeadlessRunner {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessRunner(const Options& options) : options_(options) {}
    // The process exit code: 0, or the script's 1 / 2, or 2 for a bad start scene.
    int Run();

private:
    const Options& options_;
};

}  // namespace app
