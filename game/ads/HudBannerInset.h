#pragma once
// Keeps the in-play interface clear of the top banner: while a banner is on screen at the top,
// the listed panels (stretched over the screen) give up the banner's strip and a margin, so
// every plate anchored to the top lays out below it. (The 3D view moves down on its own, through
// the cameras' viewport, CheckIfBannerAvailable.) Nothing moves while no banner shows.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
}

namespace game {

class HudBannerInset : public eng::Component {
public:
    std::vector<eng::Ref<eng::RectTransform>> panels;
    float margin = 10;  // canvas units between the banner's lower edge and the plates

    // The strip the panels give up now, canvas units from the top (0 without a banner).
    float Inset() const { return inset_; }
    // The lower edge of the top banners on screen or loading to show, canvas units from the top.
    static float TopBannerBottom();

    // Lays the panels out for a top banner ending `bannerBottom` canvas units from the top.
    void Apply(float bannerBottom);

    // Laid out from the first frame on, not only after the first late update.
    void OnStart() override { Apply(TopBannerBottom()); }
    void OnLateUpdate() override;

    static void Describe(eng::ClassInfo<HudBannerInset>& c);

private:
    float inset_ = 0;
};

}  // namespace game
