#pragma once
// On the pause panel: shows the panel's native ad area on request and hides it when the panel
// closes.
#include "engine/scene/Component.h"

namespace game {

class HandlePauseActivity : public eng::Component {
public:
    eng::Ref<eng::GameObject> pauseNative;

    void Pauseftn() {
        if (pauseNative) pauseNative->SetActive(true);
    }
    void OnDisable() override {
        if (pauseNative) pauseNative->SetActive(false);
    }
    static void Describe(eng::ClassInfo<HandlePauseActivity>& c) {
        c.Method("Pauseftn", &HandlePauseActivity::Pauseftn);
    }
};

}  // namespace game
