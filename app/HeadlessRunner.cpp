#include "app/HeadlessRunner.h"

#include <cstdio>

#include "app/StartScene.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"

namespace app {

int HeadlessRunner::Run() {
    eng::Engine engine;
    eng::InputModule input;
    if (!StartScene(engine, options_)) return 2;

    double limit = options_.duration > 0 ? options_.duration : 1e300;
    double end = engine.GetClock().UnscaledTime() + limit;
    while (!engine.QuitRequested() && engine.GetClock().UnscaledTime() < end) engine.Frame(kFrameSeconds);
    return 0;
}

}  // namespace app
