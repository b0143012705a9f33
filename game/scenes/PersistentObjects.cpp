#include "game/scenes/PersistentObjects.h"

#include "engine/scene/Scene.h"
#include "game/ads/adsManager.h"
#include "game/state/Data_Utility.h"

namespace game {

void AddPersistentObjects(eng::Scene& scene) {
    if (!adsManager::Instance) {
        auto* ads = scene.CreateObject("adsManager")->AddComponent<adsManager>();
        ads->IsShowTestAds = true;  // this build has only the ad service's test units
        ads->ShowDebugLogs = true;
    }
    if (!Data_Utility::Instance) scene.CreateObject("Data_Utility")->AddComponent<Data_Utility>();
}

eng::SceneBuilder WithPersistentObjects(eng::SceneBuilder build) {
    return [build = std::move(build)](eng::Scene& scene) {
        AddPersistentObjects(scene);
        if (build) build(scene);
    };
}

}  // namespace game
