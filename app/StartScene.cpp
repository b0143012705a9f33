#include "app/StartScene.h"

#include <cstdio>
#include <string>

#include "engine/runtime/Engine.h"
#include "game/garage/GaragePalettes.h"
#include "game/ghost/GhostStore.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/ReplayLaunch.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/scenes/RaceBuild.h"
#include "game/scenes/FreeDriveBuild.h"
#include "game/state/Careers.h"
#include "game/state/RunState.h"

using namespace game;

namespace app {

bool StartScene(eng::Engine& engine, const Options& options) {
    auto& scenes = engine.Scenes();
    game::InstallBuildList(scenes);
    game::CurrentRun().launch.gamePlay.skipIntro = options.skipIntro;
    game::CurrentRun().launch.gamePlay.intro = options.intro;
    if (!options.replay.empty()) {
        // Watching a kept run: its level starts and shows the run.
        std::string error, scene;
        std::optional<game::GhostRun> run = game::GhostStore::LoadFile(options.replay, error);
        if (!run || !game::PrepareReplay(*run, scene, error)) {
            std::fprintf(stderr, "quillhaven: --replay %s cannot be replayed: %s\n", options.replay.c_str(), error.c_str());
            return false;
        }
        return scenes.LoadNow(scene);
    }
    // --level N starts straight in that stunt level, as the menu and the garage would.
    // (--level 40-49 starts that race.)
    const bool race = options.scene == "GamePlay_Multiplayer" || (options.scene.empty() && careers::IsRaceLevel(options.level));
    const std::string scene = race ? "GamePlay_Multiplayer"
                              : options.scene.empty() && options.level >= 0 ? "GamePlay" : options.scene;
    if (scene.empty()) {
        // From the splash through the menus; --autopilot drives the levels the player picks.
        game::CurrentRun().launch.gamePlay.autopilot = options.autopilot;
        return scenes.LoadNow(0);
    }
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
    if (race) {
        // Straight into a race (40 unless --level names another), as the menu would start it.
        std::string error;
        if (!game::PrepareRace(options.level >= 0 ? options.level : 40, options.car, options.autopilot, error)) {
            std::fprintf(stderr, "quillhaven: %s\n", error.c_str());
            return false;
        }
    } else if (scene == "Editor" && options.autopilot && options.level < 0 && options.car < 0) {
        // The editor's test drives are driven by the computer (tests and demos of a course).
        game::CurrentRun().launch.gamePlay.autopilot = true;
    } else if (options.level >= 0 || options.autopilot || options.car >= 0) {
        if (scene != "GamePlay") {
            std::fprintf(stderr, "quillhaven: --level, --car and --autopilot start a level: use them with --scene GamePlay or GamePlay_Multiplayer\n");
            return false;
        }
        std::string error;
        if (!game::PrepareGamePlay(options.level >= 0 ? options.level : 0, options.car, options.autopilot, error)) {
            std::fprintf(stderr, "quillhaven: %s\n", error.c_str());
            return false;
        }
    }
    if (scene == "garage") {
        // The garage's colours come from a data file: a broken one stops here with its message.
        game::GaragePalettes palettes;
        std::string error;
        if (!game::GaragePalettes::Load(game::GaragePalettes::DefaultPath(), palettes, error)) {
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
