#pragma once
// An input script, parsed: one command per line (docs/input-script.md describes the language).
// Parsing checks every line before anything runs, so a malformed script changes nothing.
#include <string>
#include <vector>

#include "engine/systems/input/InputModule.h"
#include "engine/systems/input/InputTypes.h"
#include "engine/systems/input/Key.h"

namespace app {

struct ScriptValue {
    enum class Kind { Number, Bool, String } kind = Kind::Number;
    double number = 0;
    bool boolean = false;
    std::string text;
    // As a script would write it: 3, true, "text".
    std::string Show() const;
    static ScriptValue Number(double v) { ScriptValue s; s.number = v; return s; }
    static ScriptValue Bool(bool v) { ScriptValue s; s.kind = Kind::Bool; s.boolean = v; return s; }
    static ScriptValue String(std::string v) { ScriptValue s; s.kind = Kind::String; s.text = std::move(v); return s; }
};

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };
const char* OpText(CompareOp op);

struct Subject {
    enum class Kind { Text, Shown, Field, PrefInt, PrefString, PrefHas, Scene, Played, Ad } kind = Kind::Scene;
    std::string object;     // text, shown, field
    std::string component;  // field
    std::string field;      // field
    std::string key;        // pref key, played clip
};

struct Condition {
    Subject subject;
    CompareOp op = CompareOp::Eq;
    ScriptValue value;
};

struct ScriptCommand {
    enum class Kind {
        Wait, WaitUntil, Click, Tap, KeyDown, KeyUp, KeyPress, Press, Release, Hold, Touch, PrefSet,
        Restart, Expect, Screenshot, Quit, AdWatch, AdClose
    } kind = Kind::Wait;
    int line = 0;
    std::string text;          // the line as written, for messages
    double seconds = 0;        // wait, hold, wait-until's time-out
    Condition condition;       // expect, wait-until
    std::string object;        // click, tap
    eng::Key key = eng::Key::Unknown;
    eng::DriveControl input = eng::DriveControl::Gas;
    int touchId = 0;
    eng::TouchAction touchAction = eng::TouchAction::Down;
    float x = 0, y = 0;        // touch, canvas coordinates
    bool prefIsInt = true;
    std::string prefKey;
    ScriptValue prefValue;
    std::string path;          // screenshot
};

struct Script {
    std::vector<ScriptCommand> commands;
};

constexpr double kDefaultWaitUntilTimeout = 30.0;

// false with `error` = "LINE: what is wrong" on the first malformed line.
bool ParseScript(const std::string& text, Script& out, std::string& error);

}  // namespace app
