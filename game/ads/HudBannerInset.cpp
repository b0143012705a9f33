#include "game/ads/HudBannerInset.h"

#include <algorithm>

#include "engine/scene/FieldCodec.h"
#include "engine/systems/ads/AdService.h"
#include "engine/systems/ads/BannerView.h"
#include "engine/systems/ui/RectTransform.h"

namespace game {

float HudBannerInset::TopBannerBottom() {
    eng::AdService* ads = eng::AdService::Current();
    if (!ads) return 0;
    float bottom = 0;
    // A banner still loading counts: the plates take their places once, not a second in.
    for (eng::BannerView* b : ads->BannersExpected()) {
        const eng::AdPosition p = b->Position();
        if (p != eng::AdPosition::Top && p != eng::AdPosition::TopLeft && p != eng::AdPosition::TopRight) continue;
        const eng::AdRect r = eng::AdService::BannerRect(p, b->Size());
        bottom = std::max(bottom, r.y + r.h);
    }
    return bottom;
}

void HudBannerInset::OnLateUpdate() { Apply(TopBannerBottom()); }

void HudBannerInset::Apply(float banner) {
    inset_ = banner > 0 ? banner + margin : 0;
    for (auto& panel : panels) {
        if (!panel) continue;
        // Stretched over the parent, with the top edge lowered by the inset.
        panel->anchorMin = {0, 0};
        panel->anchorMax = {1, 1};
        panel->sizeDelta = {0, -inset_};
        // The shrink spreads around the pivot, so this shift keeps the bottom edge in place: inset
        // 60 with pivot.y 0.5 moves the panel by -30.
        panel->anchoredPosition = {0, -inset_ * panel->pivot.y};
    }
}

void HudBannerInset::Describe(eng::ClassInfo<HudBannerInset>& c) {
    c.Field("margin", &HudBannerInset::margin);
    c.Property("inset", [](const HudBannerInset& h) { return h.Inset(); });
}

}  // namespace game
