#include "game/scenes/BuildList.h"

#include "engine/scene/Scene.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/FreeDriveBuild.h"
#include "game/scenes/DemoScene.h"
#include "game/scenes/PersistentObjects.h"
#include "game/scenes/RaceBuild.h"
#include "game/scenes/TestTrack.h"

namespace game {

namespace {
// Placeholder for scenes not built yet: an empty scene of the right name.
void EmptyScene(eng::Scene&) {}
}  // namespace

void InstallBuildList(eng::SceneLoader& loader) {
    std::vector<eng::BuildEntry> scenes{
        {"splash", EmptyScene},
        {"loading", EmptyScene},
        {"MainMenu", EmptyScene},
        {"GamePlay", BuildGamePlayScene},
        {"GamePlay_Multiplayer", BuildGamePlayMultiplayerScene},
        {"GamePlay_FreeDrive", BuildFreeDriveScene},
        {"garage", EmptyScene},
        {"Demo", BuildDemoScene},
        {"TestTrack", TestTrack::Build},
    };
    for (auto& e : scenes) e.build = WithPersistentObjects(std::move(e.build));
    loader.SetBuildList(std::move(scenes));
}

}  // namespace game
