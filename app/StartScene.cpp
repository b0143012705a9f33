#include "app/StartScene.h"

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "game/scenes/BuildList.h"

namespace app {

bool StartScene(eng::Engine& engine, const Options& options) {
    auto& scenes = engine.Scenes();
    game::InstallBuildList(scenes);
    if (options.scene.empty()) return scenes.LoadNow(0);
    if (scenes.IndexOf(options.scene) < 0) {
        std::string known;
        for (int i = 0; i < scenes.SceneCountInBuild(); ++i) known += (i ? ", " : "") + scenes.NameOf(i);
        std::fprintf(stderr, "quillhaven: --scene: no scene named \"%s\" (scenes: %s)\n",
                     options.scene.c_str(), known.c_str());
        return false;
    }
    return scenes.LoadNow(options.scene);
}

}  // namespace app
