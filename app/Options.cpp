/*
 * Parses the command line into an Options value and writes the help text, both from the single
 * table in Specs(). ParseOptions walks the arguments from left to right, finds each name in the
 * table and calls that entry's apply function, which checks the value and stores it through a
 * pointer to an Options member. The helpers above the table build those functions, so a new option
 * needs one table row and one Options field. The first bad argument stops the walk with a message,
 * and UsageText prints the same rows in table order.
 */
#include "app/Options.h"

#include "game/scenes/CarTemplates.h"
#include "game/state/Careers.h"
#include "game/stunt/LevelFile.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace game;

namespace app {

namespace {

// One command-line option: its name, the value it takes ("" for a flag), what it does, and how
// its value is stored (false with a message for a bad value).
struct OptionSpec {
    // Spelled with its dashes, because ParseOptions compares the whole name.
    const char* name;
    // Must be a string and not null, since its first character is read to tell a flag from an
    // option with a value. The help and the "needs a value" message print it too.
    const char* value;
    const char* help;
    // A flag's function is called with an empty `v` and ignores it.
    std::function<bool(Options&, const std::string& v, std::string& error)> apply;
};

// Leaves `out` untouched on failure. `lo` and `hi` must lie within int's range, as they are what
// makes the cast at the end lossless.
bool ParseInt(const std::string& opt, const std::string& v, long lo, long hi, int& out, std::string& error) {
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would otherwise refuse
    // a good number.
    errno = 0;
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    // The empty string has its own test because strtol turns it into 0 with `end` at the
    // terminator, which would pass as a valid 0. The `*end` test refuses trailing text such as
    // "12px".
    if (v.empty() || *end != 0 || errno == ERANGE || n < lo || n > hi) {
        error = opt + " needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                ", not \"" + v + "\"";
        return false;
    }
    out = static_cast<int>(n);
    return true;
}

bool ParseSeconds(const std::string& opt, const std::string& v, double& out, std::string& error) {
    errno = 0;
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    // strtod also reads "inf" and "nan". The isfinite test stops both, and NaN would get past `d <
    // 0`, because that comparison is false for it.
    if (v.empty() || *end != 0 || errno == ERANGE || !std::isfinite(d) || d < 0) {
        error = opt + " needs a number of seconds (0 or more), not \"" + v + "\"";
        return false;
    }
    out = d;
    return true;
}

// An empty text field in Options means the option was not given, so `--script=` is refused here
// instead of passing for no script at all.
bool NonEmpty(const std::string& opt, const std::string& v, std::string& into, std::string& error) {
    if (v.empty()) {
        error = opt + " needs a non-empty value";
        return false;
    }
    into = v;
    return true;
}

// Can only switch a member on: there is no spelling that sets it back to false.
auto Flag(bool Options::*member) {
    return [member](Options& o, const std::string&, std::string&) { o.*member = true; return true; };
}

// The lambda keeps `opt` as a bare pointer and lives as long as the table, so pass a string
// literal.
auto Text(const char* opt, std::string Options::*member) {
    return [opt, member](Options& o, const std::string& v, std::string& e) { return NonEmpty(opt, v, o.*member, e); };
}

// Captures by copy, since the bounds and the member pointer are used long after this call has
// returned.
auto Int(const char* opt, int Options::*member, long lo, long hi) {
    return [=](Options& o, const std::string& v, std::string& e) { return ParseInt(opt, v, lo, hi, o.*member, e); };
}

auto Seconds(const char* opt, double Options::*member) {
    return [=](Options& o, const std::string& v, std::string& e) { return ParseSeconds(opt, v, o.*member, e); };
}

// The match is exact, including case. The lambda holds its own copy of `allowed` and builds the
// message from it, for example "--ads needs one of fill|none|fail".
auto OneOf(const char* opt, std::string Options::*member, std::vector<std::string> allowed) {
    return [=](Options& o, const std::string& v, std::string& e) {
        for (auto& a : allowed)
            if (v == a) {
                o.*member = v;
                return true;
            }
        std::string list;
        for (size_t i = 0; i < allowed.size(); ++i) list += (i ? "|" : "") + allowed[i];
        e = std::string(opt) + " needs one of " + list + ", not \"" + v + "\"";
        return false;
    };
}

// A render scale in percent, or "auto" (stored as 0).
bool ParseRenderScale(Options& o, const std::string& v, std::string& e) {
    // 0 is free to mean automatic because numbers start at 50, and -1 stays the mark of an option
    // not given.
    if (v == "auto") {
        o.renderScale = 0;
        return true;
    }
    if (ParseInt("--render-scale", v, 50, 100, o.renderScale, e)) return true;
    // Replaces ParseInt's message, which would not mention auto.
    e = "--render-scale needs a percentage from 50 to 100 or auto, not \"" + v + "\"";
    return false;
}

// Built on the first call and shared by later ones. Row order is the order of the help. The help
// strings are literals, so a changed bound, such as careers::kLevelCount for --level, needs its
// text changed as well.
const std::vector<OptionSpec>& Specs() {
    static const std::vector<OptionSpec> specs = {
        {"--help", "", "show this text and exit", Flag(&Options::help)},
        {"--version", "", "print the version and the commit it was built from, then exit", Flag(&Options::version)},
        {"--headless", "", "run without a window (virtual 1/60 s clock, no sound device)", Flag(&Options::headless)},
        {"--fullscreen", "", "open the window full screen", Flag(&Options::fullscreen)},
        {"--width", "N", "window width in pixels (320-7680, default 1280)", Int("--width", &Options::width, 320, 7680)},
        {"--height", "N", "window height in pixels (240-4320, default 720)",
         Int("--height", &Options::height, 240, 4320)},
        {"--scene", "NAME", "start in this scene instead of the splash", Text("--scene", &Options::scene)},
        {"--script", "FILE", "drive the game with an input script", Text("--script", &Options::script)},
        {"--screenshot", "PATH", "write a PNG of a rendered frame, then quit",
         Text("--screenshot", &Options::screenshot)},
        {"--after", "SECONDS", "when --screenshot is taken (game time, default 0)",
         Seconds("--after", &Options::screenshotAfter)},
        {"--duration", "SECONDS", "headless run length without a script (0: until the game quits)",
         Seconds("--duration", &Options::duration)},
        {"--data-dir", "DIR", "data folder (default $XDG_DATA_HOME/quillhaven or ~/.local/share/quillhaven)",
         Text("--data-dir", &Options::dataDir)},
        {"--platform", "phone|editor", "play as the phone build (default) or the editor",
         OneOf("--platform", &Options::platform, {"phone", "editor"})},
        {"--ads", "fill|none|fail", "what the local ad service does with requests (default fill)",
         OneOf("--ads", &Options::ads, {"fill", "none", "fail"})},
        {"--device-memory-mb", "N", "report this much device memory (1-1048576) instead of the machine's",
         Int("--device-memory-mb", &Options::deviceMemoryMb, 1, 1048576)},
        {"--offline", "", "report the network as unreachable", Flag(&Options::offline)},
        {"--online", "", "report the network as reachable whatever the machine's routes", Flag(&Options::online)},
        {"--level", "N", "level index to play (0-49)", Int("--level", &Options::level, 0, careers::kLevelCount - 1)},
        {"--car", "K", "car index to drive (0-1000)", Int("--car", &Options::car, 0, 1000)},
        {"--autopilot", "", "let the computer drive the player's car", Flag(&Options::autopilot)},
        {"--skip-intro", "", "start levels without their intro flight", Flag(&Options::skipIntro)},
        {"--intro", "N", "play intro N (0-5) of the level instead of a random one", Int("--intro", &Options::intro, 0, 5)},
        {"--render-scale", "P|auto", "draw the 3D view at P % (50-100) of the window, or adapt it to the frame rate",
         ParseRenderScale},
        {"--frame-stats", "FILE", "write frame times (mean, median, p95, p99, worst, fps) as JSON at exit",
         Text("--frame-stats", &Options::frameStats)},
        {"--replay", "FILE", "watch a kept run (headless: print its finish time and exit)",
         Text("--replay", &Options::replay)},
        {"--fps", "N", "frames per second of the fixed clock of headless, scripted and screenshot runs (10-1000, default 60); the game plays the same at any",
         Int("--fps", &Options::fps, 10, 1000)},
    };
    return specs;
}

}  // namespace

// When an option is repeated the later value wins. On failure `o` keeps what earlier arguments
// stored, so use it only after a true result.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string name = arg, value;
        bool inlineValue = false;
        // Splits at the first '=' only: `--script=a=b.txt` gives the name --script and the value
        // a=b.txt.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            // Tells `--script=`, an empty value, from `--script`, whose value is the next
            // argument.
            inlineValue = true;
        }
        const OptionSpec* spec = nullptr;
        for (auto& s : Specs())
            if (name == s.name) spec = &s;
        if (!spec) {
            error = (arg.rfind("-", 0) == 0 ? "unknown option \"" : "unexpected argument \"") + arg +
                    "\" (see --help)";
            return false;
        }
        bool takesValue = spec->value[0] != 0;
        // Refuses `--offline=1` rather than dropping the value silently.
        if (!takesValue && inlineValue) {
            error = name + " takes no value";
            return false;
        }
        if (takesValue && !inlineValue) {
            if (i + 1 >= argc) {
                error = name + " needs a value: " + name + " " + spec->value;
                return false;
            }
            // Steps past the value so the loop does not read it as an option. It is taken even
            // with a leading dash, so `--car -1` gets the range message and not "unknown option".
            value = argv[++i];
        }
        if (!spec->apply(o, value, error)) return false;
    }
    return true;
}

// The level indices with a level file and the roster's car indices, as ranges ("0-39").
std::string WhatExistsText() {
    std::string levels;
    const std::vector<int> have = LevelFile::AvailableIndices();
    // Each pass takes one run of consecutive indices: 0, 1, 2, 5 gives "0-2" with i = 0 and j = 2,
    // then "5" with i = j = 3. Runs are found only between neighbours, so the merging relies on
    // ascending order.
    for (size_t i = 0; i < have.size();) {
        size_t j = i;
        while (j + 1 < have.size() && have[j + 1] == have[j] + 1) ++j;
        levels += (levels.empty() ? "" : ", ") + std::to_string(have[i]) + (j > i ? "-" + std::to_string(have[j]) : "");
        i = j + 1;
    }
    return "Levels that exist (--level): " + (levels.empty() ? std::string("none") : levels) +
           "; cars (--car): 0-" + std::to_string(game::CarCount() - 1) + ".\n";
}

std::string UsageText() {
    std::string text = "usage: quillhaven [OPTION]...\n"
                       "Quillhaven, a stunt-driving game.\n\n"
                       "options:\n";
    for (auto& s : Specs()) {
        std::string left = std::string("  ") + s.name + (s.value[0] ? std::string(" ") + s.value : "");
        // Help starts at column 32: "  --car K" is 9 characters and gets 23 spaces. A longer left
        // side gets two spaces so the texts never touch.
        if (left.size() < 32) left.resize(32, ' ');
        else left += "  ";
        text += left + s.help + "\n";
    }
    text += "\n" + WhatExistsText();
    text += "\nExit codes: 0 done, 1 a script expectation failed, 2 bad options, a malformed script, a data folder\n"
            "in use, or a missing or damaged content folder (QH_CONTENT_DIR names another).\n";
    return text;
}

}  // namespace app
