#pragma once
// On the revive panel: the end of the panel's animation ends the revive offer.
#include "engine/scene/Component.h"
#include "game/stunt/GameManager.h"

namespace game {

class DeactivateRevivePanel : public eng::Component {
public:
    void OnAnimComplete() {
        if (GameManager* gm = GameManager::Instance.Get()) gm->CloseRevival();
    }
    static void Describe(eng::ClassInfo<DeactivateRevivePanel>& c) {
        c.Method("OnAnimComplete", &DeactivateRevivePanel::OnAnimComplete);
    }
};

}  // namespace game
