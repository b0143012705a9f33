/*
 * Runs the game without a window, in steps of a fixed length. Run sets up the engine, input, audio
 * and ads before the start scene, then either hands the frames to a script or steps them itself
 * until the game quits or the time is up. Drive alternates script ticks with frames, and
 * ReportScript turns the outcome into the exit code.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>

#include "app/AdServices.h"
#include "app/ScriptRunner.h"
#include "app/StartScene.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/input/InputModule.h"

namespace app {

int ReportScript(const ScriptRunner& script) {
    if (script.ExitCode() == 0)
        std::printf("%s: passed, %d expect%s held\n", script.Name().c_str(), script.ExpectsHeld(),
                    script.ExpectsHeld() == 1 ? "" : "s");
    else
        std::fprintf(stderr, "%s%s\n", script.ExitCode() == 2 ? "malformed script: " : "script failed: ",
                     script.Message().c_str());
    return script.ExitCode();
}

void HeadlessRunner::Drive(eng::Engine& engine, ScriptRunner& script, float frameSeconds) {
    // Under a full-screen ad the game's frames stop, as on a phone; the ad goes on.
    auto* ads = eng::AdService::Current();
    while (script.Tick()) {
        // One of the two is stepped per tick, not both, so time moves on by frameSeconds once.
        if (ads) ads->Step(frameSeconds);
        else engine.Frame(frameSeconds);
        // The loop does not break here: the script is told, and its next Tick() decides whether to
        // go on.
        if (engine.QuitRequested()) script.GameQuit();
    }
}

int HeadlessRunner::Run() {
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio(eng::AudioBackendKind::Null);
    eng::AudioLibrary::Preload();
    AdServices adServices(engine, options_, eng::AdService::Viewer::Patient);
    if (!options_.script.empty()) {
        // A malformed script stops before the game starts.
        ScriptRunner script(options_.script);
        if (script.Finished()) return ReportScript(script);
        if (!StartScene(engine, options_)) return 2;
        Drive(engine, script, 1.0f / float(options_.fps));
        return ReportScript(script);
    }

    if (!StartScene(engine, options_)) return 2;

    double limit = options_.duration > 0 ? options_.duration : 1e300;
    double end = engine.GetClock().UnscaledTime() + limit;
    while (!engine.QuitRequested() && engine.GetClock().UnscaledTime() < end) adServices.ads.Step(1.0f / float(options_.fps));
    return 0;
}

}  // namespace app
