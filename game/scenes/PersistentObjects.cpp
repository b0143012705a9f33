#include "game/scenes/PersistentObjects.h"

#include "engine/scene/Scene.h"
#include "game/ads/adsManager.h"

namespace game {

void AddPersistentObjects(eng::Scene& scene) {
    if (!adsManager::Instance) {
        auto* ads = scene.CreateObject("adsManager")->AddComponent<adsManager>();
        ads->IsShowTestAds = true;  // this build has only the ad service's test units
        ads->ShowDebugLogs = true;
    }
}

eng::SceneBuilder WithPersistentObjects(eng::SceneBuilder build) {
    return [build = std::move(build)](eng::Scene& scene) {
        AddPersistentObjects(scene);
        if (build) build(scene);
    };
}

}  // namespace game
