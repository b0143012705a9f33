#include "app/Options.h"

#include <cstdlib>
#include <cstring>

namespace app {

// Minimal parser; the full one (validation, every option) replaces it.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) { error = a + " needs a value"; return false; }
            into = argv[++i];
            return true;
        };
        if (a == "--help") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--scene") { if (!value(o.scene)) return false; }
        else if (a == "--script") { if (!value(o.script)) return false; }
        else if (a == "--duration") {
            std::string v;
            if (!value(v)) return false;
            char* end = nullptr;
            o.duration = std::strtod(v.c_str(), &end);
            if (v.empty() || *end != 0 || o.duration < 0) {
                error = "--duration needs a number of seconds, not \"" + v + "\"";
                return false;
            }
        }
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--screenshot") { if (!value(o.screenshot)) return false; }
        else if (a == "--after") {
            std::string v;
            if (!value(v)) return false;
            char* end = nullptr;
            o.screenshotAfter = std::strtod(v.c_str(), &end);
            if (v.empty() || *end != 0 || o.screenshotAfter < 0) {
                error = "--after needs a number of seconds, not \"" + v + "\"";
                return false;
            }
        }
        else { error = "unknown option " + a; return false; }
    }
    return true;
}

std::string UsageText() {
    return "usage: quillhaven [--headless] [--scene NAME] [--script FILE] [--duration SECONDS]\n"
           "       [--fullscreen] [--screenshot PATH [--after SECONDS]]\n";
}

}  // namespace app
