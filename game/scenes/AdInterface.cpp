#include "game/scenes/AdInterface.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/Adsbghandler.h"
#include "game/ads/CheckIfBannerAvailable.h"

namespace game {

void BuildAdInterface(eng::Scene& scene, const std::vector<eng::GameObject*>& cameras) {
    auto* check = scene.CreateObject("CheckIfBannerAvailable")->AddComponent<CheckIfBannerAvailable>();
    for (eng::GameObject* cam : cameras)
        if (cam) check->cameras.emplace_back(cam);

    // The strip sits where the top banner goes (the banner's 100 canvas units), under the ad.
    eng::GameObject* canvas = eng::UiFactory::Canvas(scene, "BannerBGCanvas", 900);
    eng::GameObject* strip = eng::UiFactory::Panel(canvas->transform(), "bannerBG", {0.5f, 1}, {0, 0}, {1280, 100},
                                                   {0.07f, 0.08f, 0.11f, 1}, "");
    auto* rt = strip->GetComponent<eng::RectTransform>();
    rt->SetAnchors({0, 1}, {1, 1});
    rt->sizeDelta = {0, 100};
    strip->SetActive(false);  // shown by the relay once a smart banner has loaded
    auto* handler = scene.CreateObject("Adsbghandler")->AddComponent<Adsbghandler>();
    handler->bannerBG = strip;
}

}  // namespace game
