#include "game/ads/Adsbghandler.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/platform/Platform.h"
#include "game/ads/adsManager.h"

namespace game {

void Adsbghandler::OnStart() {
    if (eng::Platform::DeviceMemoryMb() <= adsManager::kMediumMemoryMb) {
        // No banners on such devices, so no strip behind them.
        if (bannerBG) bannerBG->SetActive(false);
        return;
    }
    if (!adsManager::Instance) return;
    // The relay holds a weak reference: after this scene is gone a late call does nothing.
    eng::Ref<Adsbghandler> self(this);
    adsManager::Instance->RegisterBannerBG([self](bool on) {
        if (auto* h = self.Get()) h->UpdateBG(on);
    });
}

void Adsbghandler::UpdateBG(bool canShowBG) {
    if (bannerBG) bannerBG->SetActive(canShowBG);
}

void Adsbghandler::Describe(eng::ClassInfo<Adsbghandler>& c) {
    c.Field("bannerBG", &Adsbghandler::bannerBG);
}

}  // namespace game
