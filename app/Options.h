#pragma once
// The game binary's command-line options.
#include <string>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    std::string scene;          // --scene NAME: start in this scene instead of the splash
    std::string script;         // --script FILE
    std::string screenshot;     // --screenshot PATH
    double screenshotAfter = 0; // --after SECONDS
    std::string dataDir;        // --data-dir DIR
    std::string platform = "phone";  // --platform phone|editor
    std::string ads = "fill";   // --ads fill|none|fail
    int deviceMemoryMb = -1;    // --device-memory-mb N
    bool offline = false;       // --offline
    bool online = false;        // --online
    int level = -1;             // --level N
    int car = -1;               // --car K
    bool autopilot = false;     // --autopilot
    bool skipIntro = false;     // --skip-intro
    int intro = -1;             // --intro N: that intro of the level, not a random one
    double duration = 0;        // --duration SECONDS: headless run length without a script (0: until quit)
    int width = 1280, height = 720;
    int renderScale = -1;       // --render-scale P|auto: 50-100 %, 0 automatic, -1 the stored setting
    std::string frameStats;     // --frame-stats FILE: frame-time summary as JSON at exit
    std::string replay;         // --replay FILE: play a kept run back
    int fps = 60;               // --fps N: frames per second of the fixed clock (headless, scripts, screenshots)
};

// Fills `out`; on a bad option returns false with one clear message in `error`.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
std::string UsageText();

}  // namespace app
