#pragma once
// ScriptRunner: plays an input script against the running game, a few commands before each frame.
// The loop that owns the frames (headless or window) calls Tick() before every frame:
//     while (runner.Tick()) engine.Frame(dt);
//     return runner.ExitCode();
// Exit codes: 0 every expect held; 1 an expect or a wait-until failed (the message names the
// line, the expected and the actual value); 2 the script is malformed or cannot be read.
#include <functional>
#include <string>

#include "app/Script.h"
#include "app/ScriptSubjects.h"

namespace app {

class ScriptRunner {
public:
    static constexpr size_t kMaxScriptBytes = 1u << 20;  // far beyond any hand-written script

    // Reads and parses the file; a bad file makes a runner that stops at once with exit code 2.
    explicit ScriptRunner(const std::string& path);
    ScriptRunner(Script script, std::string name);

    // Writes a PNG of the current frame; false with an error message. Unset: screenshots are
    // skipped with a note (headless runs draw nothing).
    std::function<bool(const std::string& path, std::string& error)> screenshot;

    // Runs the commands due before the next frame; false once the script has ended.
    bool Tick();
    // The game quit by itself (a Quit button): the script ends here.
    void GameQuit();

    bool Finished() const { return finished_; }
    int ExitCode() const { return exitCode_; }
    const std::string& Message() const { return message_; }
    int ExpectsHeld() const { return expectsHeld_; }
    const std::string& Name() const { return name_; }

private:
    enum class Busy { None, Wait, WaitUntil, Hold, Frames, TapUp, AdWatch, AdClose };

    // Runs one command; false when it ended the script.
    bool Execute(const ScriptCommand& c);
    bool CheckCondition(const ScriptCommand& c, bool timedOut, bool& held);
    void Finish(int code, std::string message);
    void Fail(const ScriptCommand& c, const std::string& what);
    double Now() const;
    // ad watch / ad close before a frame; false when the script failed.
    bool TickAd(const ScriptCommand& c, bool& done);
    // tap: a finger down on the centre of where the object is drawn (an ad on top takes it).
    bool StartTap(const ScriptCommand& c);

    Script script_;
    std::string name_;
    size_t pc_ = 0;
    Busy busy_ = Busy::None;
    double until_ = 0;
    int framesLeft_ = 0;
    float tapX_ = 0, tapY_ = 0; // tap: where the finger is down, screen pixels
    bool adSeen_ = false;      // ad watch / close: the ad came up
    bool adGoneFrame_ = false; // and a frame has run since it went
    bool finished_ = false;
    int exitCode_ = 0;
    std::string message_;
    int expectsHeld_ = 0;
};

}  // namespace app
