#pragma once
// Placed on the completion panel: hands the gift-car check to the level controller.
#include "engine/scene/Component.h"
#include "game/stunt/GameManager.h"

namespace game {

class giftCarEnabler : public eng::Component {
public:
    void CheckForGiftCar() {
        if (GameManager* gm = GameManager::Instance.Get()) gm->CheckForGiftCar();
    }
    static void Describe(eng::ClassInfo<giftCarEnabler>& c) {
        c.Method("CheckForGiftCar", &giftCarEnabler::CheckForGiftCar);
    }
};

}  // namespace game
