#pragma once
// CheckIfBannerAvailable: keeps the top smart banner from covering the game view. While a smart
// banner is loaded the listed cameras draw 14% of the screen height lower (the strip at the top
// is the banner's); otherwise they use the full screen. The first time the device is found
// offline it hides the smart banner for good (a later banner request shows one again).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class CheckIfBannerAvailable : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> cameras;
    bool JobDone = false;

    void OnUpdate() override;

    static void Describe(eng::ClassInfo<CheckIfBannerAvailable>& c);
};

}  // namespace game
