#pragma once
// EnableNativeCPS: shows the game's own "CP" panel when asked (bound in the scene) and hides it
// again when the component is disabled.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class EnableNativeCPS : public eng::Component {
public:
    eng::Ref<eng::GameObject> panelCPS;

    void ShowCP() {
        if (panelCPS) panelCPS->SetActive(true);
    }
    void OnDisable() override {
        if (panelCPS) panelCPS->SetActive(false);
    }

    static void Describe(eng::ClassInfo<EnableNativeCPS>& c);
};

}  // namespace game
