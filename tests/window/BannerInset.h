#pragma once
// Screenshot checks rebuild a scene headless to ask where its widgets are. A screenshot taken
// while a top banner showed has the in-play interface laid out below the banner; this gives the
// rebuilt scene the same layout when the screenshot's top centre shows the banner's light strip.
#include "tests/window/ScreenshotPixels.h"
#include "engine/systems/ads/AdService.h"
#include "engine/scene/Scene.h"
#include "game/ads/HudBannerInset.h"

namespace shotcheck {

inline bool FollowTopBanner(const Pixels& img, eng::Scene& scene) {
    const eng::Color top = img.At(img.w / 2, img.h - 8);
    if (!(top.r > 0.85f && top.g > 0.85f && top.b > 0.8f)) return false;
    const float bottom = eng::AdService::BannerRect(eng::AdPosition::Top, eng::AdSize::Banner()).h;
    for (auto* inset : scene.FindObjectsOfType<game::HudBannerInset>(true)) inset->Apply(bottom);
    return true;
}

}  // namespace shotcheck
