#pragma once
// EnabelCompleteCPS: once the success or stars panel is on screen, shows the completion "CP"
// panel (and leaves it shown); disabling the component hides it.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class EnabelCompleteCPS : public eng::Component {
public:
    eng::Ref<eng::GameObject> successPanel;
    eng::Ref<eng::GameObject> starsPanel;
    eng::Ref<eng::GameObject> completeCP;

    void OnUpdate() override {
        bool watched = (successPanel && successPanel->ActiveInHierarchy()) ||
                       (starsPanel && starsPanel->ActiveInHierarchy());
        if (watched && completeCP) completeCP->SetActive(true);
    }
    void OnDisable() override {
        if (completeCP) completeCP->SetActive(false);
    }

    static void Describe(eng::ClassInfo<EnabelCompleteCPS>& c);
};

}  // namespace game
