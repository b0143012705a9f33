/*
 * Gives the scene loader its table of scene names and builder functions, each builder wrapped by
 * WithPersistentObjects before the table is handed over.
 */
#include "game/scenes/BuildList.h"

#include "engine/scene/Scene.h"
#include "game/scenes/editor/EditorScene.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/FreeDriveBuild.h"
#include "game/scenes/MenuBuild.h"
#include "game/scenes/DemoScene.h"
#include "game/scenes/PersistentObjects.h"
#include "game/scenes/RaceBuild.h"
#include "game/scenes/TestTrack.h"
#include "game/scenes/PropsShowcase.h"
#include "game/scenes/GarageBuild.h"

namespace game {

// The position in the table is the scene's build index, so a new scene goes at the end to keep the
// existing numbers.
void InstallBuildList(eng::SceneLoader& loader) {
    std::vector<eng::BuildEntry> scenes{
        {"splash", BuildSplashScene},
        {"loading", BuildLoadingScene},
        {"MainMenu", BuildMainMenuScene},
        {"GamePlay", BuildGamePlayScene},
        {"GamePlay_Multiplayer", BuildGamePlayMultiplayerScene},
        {"GamePlay_FreeDrive", BuildFreeDriveScene},
        {"garage", BuildGarageScene},
        {"Demo", BuildDemoScene},
        {"TestTrack", TestTrack::Build},
        {"PropsShowcase", PropsShowcase::Build},
        {"Editor", BuildEditorScene},
    };
    // Wrapping in one loop covers every entry, including those added later.
    for (auto& e : scenes) e.build = WithPersistentObjects(std::move(e.build));
    loader.SetBuildList(std::move(scenes));
}

}  // namespace game
