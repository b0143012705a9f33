#include "game/scenes/BuildList.h"

#include "engine/scene/Scene.h"
#include "game/scenes/DemoScene.h"

namespace game {

namespace {
// Placeholder for scenes not built yet: an empty scene of the right name.
void EmptyScene(eng::Scene&) {}
}  // namespace

void InstallBuildList(eng::SceneLoader& loader) {
    loader.SetBuildList({
        {"splash", EmptyScene},
        {"loading", EmptyScene},
        {"MainMenu", EmptyScene},
        {"GamePlay", EmptyScene},
        {"GamePlay_Multiplayer", EmptyScene},
        {"GamePlay_FreeDrive", EmptyScene},
        {"garage", EmptyScene},
        {"Demo", BuildDemoScene},
        {"TestTrack", EmptyScene},
    });
}

}  // namespace game
