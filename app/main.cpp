// quillhaven: the game binary.
#include <cstdio>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/scenes/BuildList.h"

int main(int argc, char** argv) {
    app::Options opt;
    std::string error;
    if (!app::ParseOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "quillhaven: %s\n%s", error.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (opt.help) { std::printf("%s", app::UsageText().c_str()); return 0; }
    if (opt.version) { std::printf("quillhaven %s\n", QH_VERSION); return 0; }

    eng::Engine engine;
    game::InstallBuildList(engine.Scenes());
    if (!opt.scene.empty()) {
        if (!engine.Scenes().LoadNow(opt.scene)) return 2;
    } else {
        engine.Scenes().LoadNow(0);
    }
    // Headless: a few seconds of the virtual clock. The window runner comes with the renderer.
    engine.RunFor(1.0);
    return 0;
}
