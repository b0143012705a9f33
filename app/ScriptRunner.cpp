#include "app/ScriptRunner.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/ReferenceCanvas.h"
#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/ads/AdService.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/ui/Canvas.h"
#include "engine/systems/ui/EventSystem.h"

namespace app {

namespace {
constexpr double kEpsilon = 1e-6;
constexpr int kTapFinger = 9;  // a finger of its own, so a tap never lifts a touch the script holds
}  // namespace

ScriptRunner::ScriptRunner(const std::string& path) : name_(path) {
    // Only a regular file of a bounded size: a folder, a pipe or /dev/zero is no script.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Finish(2, path + ": cannot read the script (not a regular file)");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Finish(2, path + ": cannot read the script");
        return;
    }
    std::string text(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        Finish(2, path + ": the script is larger than " + std::to_string(kMaxScriptBytes) + " bytes");
        return;
    }
    std::string error;
    if (!ParseScript(text, script_, error)) Finish(2, path + ":" + error);
}

ScriptRunner::ScriptRunner(Script script, std::string name) : script_(std::move(script)), name_(std::move(name)) {}

double ScriptRunner::Now() const { return eng::Engine::Current().GetClock().UnscaledTime(); }

void ScriptRunner::Finish(int code, std::string message) {
    finished_ = true;
    exitCode_ = code;
    message_ = std::move(message);
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& what) {
    Finish(1, name_ + ":" + std::to_string(c.line) + ": " + c.text + "\n  " + what);
}

void ScriptRunner::GameQuit() {
    if (finished_) return;
    busy_ = Busy::None;
    // Only a quit that leaves commands undone is a failure.
    while (pc_ < script_.commands.size() && script_.commands[pc_].kind == ScriptCommand::Kind::Quit) ++pc_;
    if (pc_ < script_.commands.size()) Fail(script_.commands[pc_], "the game quit before this line ran");
    else Finish(0, "");
}

bool ScriptRunner::CheckCondition(const ScriptCommand& c, bool timedOut, bool& held) {
    const Condition& cond = c.condition;
    SubjectValue actual;
    std::string error;
    held = false;
    if (!ReadSubject(cond.subject, actual, error) ||
        !CompareValues(actual, cond.op, cond.value, held, error)) {
        // A wait-until keeps waiting for an object that has yet to appear.
        if (c.kind == ScriptCommand::Kind::WaitUntil && !timedOut) return true;
        Fail(c, error);
        return false;
    }
    if (!held && (c.kind == ScriptCommand::Kind::Expect || timedOut)) {
        std::string prefix = c.kind == ScriptCommand::Kind::WaitUntil
                                 ? "timed out after " + ScriptValue::Number(c.seconds).Show() + " s: "
                                 : "";
        Fail(c, prefix + "expected " + OpText(cond.op) + " " + cond.value.Show() + ", actual " +
                    ShowActual(actual));
        return false;
    }
    return true;
}

bool ScriptRunner::Tick() {
    while (!finished_) {
        const ScriptCommand* c = pc_ < script_.commands.size() ? &script_.commands[pc_] : nullptr;
        switch (busy_) {
        case Busy::None: break;
        case Busy::Wait:
            if (Now() < until_ - kEpsilon) return true;
            busy_ = Busy::None;
            ++pc_;
            continue;
        case Busy::Hold:
            if (Now() < until_ - kEpsilon) return true;
            eng::Input::SetDrive(c->input, false);
            busy_ = Busy::None;
            ++pc_;
            continue;
        case Busy::Frames:
            if (framesLeft_-- > 0) return true;
            busy_ = Busy::None;
            ++pc_;
            continue;
        case Busy::TapUp:
            // The finger lifts after one frame down; the line ends once a frame has seen it.
            if (framesLeft_-- > 0) return true;
            eng::Input::SetTouch(kTapFinger, eng::TouchAction::Up, eng::Vec2(tapX_, tapY_));
            busy_ = Busy::Frames;
            framesLeft_ = 1;
            continue;
        case Busy::AdWatch:
        case Busy::AdClose: {
            bool done = false;
            if (!TickAd(*c, done)) return false;
            if (!done) return true;
            busy_ = Busy::None;
            ++pc_;
            continue;
        }
        case Busy::WaitUntil: {
            bool held = false;
            bool timedOut = Now() >= until_ - kEpsilon;
            if (!CheckCondition(*c, timedOut, held)) return false;
            if (!held) return true;
            busy_ = Busy::None;
            ++pc_;
            continue;
        }
        }
        if (!c) {
            Finish(0, "");
            break;
        }
        if (!Execute(*c)) break;
        if (busy_ == Busy::None) ++pc_;
    }
    return false;
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    switch (c.kind) {
    case K::Wait:
        busy_ = Busy::Wait;
        until_ = Now() + c.seconds;
        return true;
    case K::WaitUntil:
        busy_ = Busy::WaitUntil;
        until_ = Now() + c.seconds;
        return true;
    case K::Expect: {
        bool held = false;
        if (!CheckCondition(c, false, held)) return false;
        ++expectsHeld_;
        return true;
    }
    case K::Click: {
        eng::GameObject* o = FindScriptObject(c.object);
        if (!o) {
            Fail(c, "no object named \"" + c.object + "\"");
            return false;
        }
        for (auto& comp : o->Components())
            if (!comp->IsDestroyed() && comp->Type().Method("Click")) {
                if (!o->ActiveInHierarchy()) eng::Log::Warning("script: ", c.object, " is hidden; the click does nothing");
                comp->CallMethod("Click");
                return true;
            }
        Fail(c, "\"" + c.object + "\" has nothing to click");
        return false;
    }
    case K::Tap: return StartTap(c);
    case K::KeyDown: eng::Input::SetKey(c.key, true); return true;
    case K::KeyUp: eng::Input::SetKey(c.key, false); return true;
    case K::KeyPress:
        // Down for one frame; the release is seen the frame after.
        eng::Input::TapKey(c.key);
        busy_ = Busy::Frames;
        framesLeft_ = 1;
        return true;
    case K::Press: eng::Input::SetDrive(c.input, true); return true;
    case K::Release: eng::Input::SetDrive(c.input, false); return true;
    case K::Hold:
        eng::Input::SetDrive(c.input, true);
        busy_ = Busy::Hold;
        until_ = Now() + c.seconds;
        return true;
    case K::Touch: {
        // Canvas units to screen pixels as the interface scales them (the first screen canvas),
        // else the reference stretched over the screen.
        eng::Vec2 scale(float(eng::Screen::Width()) / eng::ReferenceCanvas::kWidth,
                        float(eng::Screen::Height()) / eng::ReferenceCanvas::kHeight);
        for (eng::Canvas* canvas : eng::Canvas::AllCanvases())
            if (canvas->renderMode == eng::RenderMode::ScreenSpaceOverlay) {
                scale = eng::Vec2(canvas->ScaleFactor());
                break;
            }
        eng::Input::SetTouch(c.touchId, c.touchAction, eng::Vec2(c.x, c.y) * scale);
        return true;
    }
    case K::PrefSet: {
        std::string error;
        if (!SetPref(c, error)) {
            Fail(c, error);
            return false;
        }
        return true;
    }
    case K::Restart: {
        std::string scene = eng::SceneManager::ActiveSceneName();
        if (!eng::SceneManager::LoadScene(scene)) {
            Fail(c, "cannot reload the scene \"" + scene + "\"");
            return false;
        }
        busy_ = Busy::Frames;  // the load takes effect at the end of the next frame
        framesLeft_ = 1;
        return true;
    }
    case K::Screenshot: {
        if (!screenshot) {
            eng::Log::Info("script: screenshot ", c.path, " skipped (nothing is drawn in this run)");
            return true;
        }
        std::string error;
        if (!screenshot(c.path, error)) {
            Fail(c, "screenshot failed: " + error);
            return false;
        }
        // The picture is the next frame drawn: that frame runs before the next line, so the
        // screenshot shows this line's moment (not what the instant lines after it change), and a
        // screenshot on the last line is still taken before the script ends.
        busy_ = Busy::Frames;
        framesLeft_ = 1;
        return true;
    }
    case K::AdWatch:
    case K::AdClose:
        busy_ = c.kind == K::AdWatch ? Busy::AdWatch : Busy::AdClose;
        until_ = Now() + kDefaultWaitUntilTimeout;
        adSeen_ = false;
        adGoneFrame_ = false;
        return true;
    case K::Quit:
        eng::Engine::Current().RequestQuit();
        Finish(0, "");
        return false;
    }
    return true;
}

bool ScriptRunner::StartTap(const ScriptCommand& c) {
    eng::GameObject* o = FindScriptObject(c.object);
    if (!o) {
        Fail(c, "no object named \"" + c.object + "\"");
        return false;
    }
    eng::Rect r;
    if (!o->ActiveInHierarchy()) {
        Fail(c, "\"" + c.object + "\" is hidden: there is nothing to tap");
        return false;
    }
    if (!eng::EventSystem::DrawnRect(*o, r)) {
        Fail(c, "\"" + c.object + "\" draws nothing a finger could touch");
        return false;
    }
    const eng::Vec2 p = r.Center();
    const float w = float(eng::Screen::Width()), h = float(eng::Screen::Height());
    if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) {
        Fail(c, "\"" + c.object + "\" is drawn off the screen");
        return false;
    }
    // The press goes where a finger's would: first to an ad drawn on top, then to the game.
    if (auto* ads = eng::AdService::Current();
        ads && ads->Click(p.x / w * eng::ReferenceCanvas::kWidth, (1 - p.y / h) * eng::ReferenceCanvas::kHeight)) {
        eng::Log::Info("script: the ad on top takes the tap on ", c.object);
        busy_ = Busy::Frames;
        framesLeft_ = 1;
        return true;
    }
    tapX_ = p.x;
    tapY_ = p.y;
    eng::Input::SetTouch(kTapFinger, eng::TouchAction::Down, p);
    busy_ = Busy::TapUp;
    framesLeft_ = 1;
    return true;
}

// ad watch: waits for a full-screen ad, lets it play until its close button shows, closes it and
// goes on once it is gone (a rewarded video is watched to its reward). ad close: waits for a
// full-screen ad and closes it at once (a video closed early gives no reward). Both go on after
// the first frame without the ad, so its events have reached the game. Both fail when no
// ad comes up within the default time-out of game time.
bool ScriptRunner::TickAd(const ScriptCommand& c, bool& done) {
    done = false;
    auto* ads = eng::AdService::Current();
    auto view = ads ? ads->FullScreen() : std::nullopt;
    if (view) {
        adSeen_ = true;
        // Closed here: the frame that runs next delivers its events.
        if (busy_ == Busy::AdClose) adGoneFrame_ = ads->CloseFullScreen(true);
        else if (view->closeVisible) adGoneFrame_ = ads->CloseFullScreen();
        return true;
    }
    if (adSeen_) {
        // Gone: one frame more, so the game has received the ad's events (reward, closed).
        done = adGoneFrame_;
        adGoneFrame_ = true;
        return true;
    }
    if (Now() >= until_ - kEpsilon) {
        Fail(c, "no full-screen ad came up within " + ScriptValue::Number(kDefaultWaitUntilTimeout).Show() + " s");
        return false;
    }
    return true;
}

}  // namespace app
