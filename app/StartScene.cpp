#include "app/StartScene.h"

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/scenes/FreeDriveBuild.h"

namespace app {

bool StartScene(eng::Engine& engine, const Options& options) {
    auto& scenes = engine.Scenes();
    game::InstallBuildList(scenes);
    game::GamePlayOptions::skipIntro = options.skipIntro;
    game::GamePlayOptions::intro = options.intro;
    // --level N starts straight in that stunt level, as the menu and the garage would.
    const std::string scene = options.scene.empty() && options.level >= 0 ? "GamePlay" : options.scene;
    if (scene.empty()) return scenes.LoadNow(0);
    if (scene == "GamePlay_FreeDrive") {
        // Free drive starts as the garage's Continue would in mode 3.
        std::string error;
        if (options.level >= 0) error = "--level starts a stunt level: free drive has none";
        else game::PrepareFreeDrive(options.car, options.autopilot, error);
        if (!error.empty()) {
            std::fprintf(stderr, "quillhaven: %s\n", error.c_str());
            return false;
        }
        return scenes.LoadNow(scene);
    }
    if (options.level >= 0 || options.autopilot || options.car >= 0) {
        if (scene != "GamePlay") {
            std::fprintf(stderr, "quillhaven: --level, --car and --autopilot start a stunt level: use them with --scene GamePlay\n");
            return false;
        }
        std::string error;
        if (!game::PrepareGamePlay(options.level >= 0 ? options.level : 0, options.car, options.autopilot, error)) {
            std::fprintf(stderr, "quillhaven: %s\n", error.c_str());
            return false;
        }
    }
    if (scenes.IndexOf(scene) < 0) {
        std::string known;
        for (int i = 0; i < scenes.SceneCountInBuild(); ++i) known += (i ? ", " : "") + scenes.NameOf(i);
        std::fprintf(stderr, "quillhaven: --scene: no scene named \"%s\" (scenes: %s)\n",
                     scene.c_str(), known.c_str());
        return false;
    }
    return scenes.LoadNow(scene);
}

}  // namespace app
