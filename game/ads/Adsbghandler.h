#pragma once
// Adsbghandler: the background strip behind the smart banner. On devices that show banners it
// becomes the ad manager's banner-background relay: shown when a smart banner loads, hidden when
// one fails to load or a banner closes.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class Adsbghandler : public eng::Component {
public:
    eng::Ref<eng::GameObject> bannerBG;

    void OnStart() override;
    void UpdateBG(bool canShowBG);

    static void Describe(eng::ClassInfo<Adsbghandler>& c);
};

}  // namespace game
