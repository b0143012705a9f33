#include "game/scenes/AdInterface.h"

#include "engine/scene/Scene.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/ads/Adsbghandler.h"
#include "game/ads/CheckIfBannerAvailable.h"

namespace game {

void BuildAdInterface(eng::Scene& scene, const std::vector<eng::GameObject*>& cameras) {
    auto* check = scene.CreateObject("CheckIfBannerAvailable")->AddComponent<CheckIfBannerAvailable>();
    for (eng::GameObject* cam : cameras)
        if (cam) check->cameras.emplace_back(cam);

    // The strip frames the top banner (640 x 100 canvas units, centred), under the ad and clear
    // of the HUD's corners.
    eng::GameObject* canvas = eng::UiFactory::Canvas(scene, "BannerBGCanvas", 900);
    eng::GameObject* strip = eng::UiFactory::Panel(canvas->transform(), "bannerBG", {0.5f, 1}, {0, 0}, {680, 108},
                                                   {0.07f, 0.08f, 0.11f, 1}, "rounded");
    strip->SetActive(false);  // shown by the relay once a smart banner has loaded
    auto* handler = scene.CreateObject("Adsbghandler")->AddComponent<Adsbghandler>();
    handler->bannerBG = strip;
}

}  // namespace game
