#pragma once
// ModeSelectionAnimtion: on the mode list. The list's intro animation slides its content in; at
// its end the animation calls DisableAnimatior, so later showings start still. Whenever the list
// is shown or hidden its content goes back to its resting place.
#include "engine/systems/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/systems/ui/RectTransform.h"

namespace game {

class ModeSelectionAnimtion : public eng::Component {
public:
    eng::Ref<eng::RectTransform> contentTransform;
    eng::Ref<eng::Animation> animator;

    void OnStart() override {
        if (!animator) animator = GetComponent<eng::Animation>();
    }
    void DisableAnimatior() {
        if (animator) animator->SetEnabled(false);
    }
    void OnEnable() override { ResetContent(); }
    void OnDisable() override { ResetContent(); }

    static void Describe(eng::ClassInfo<ModeSelectionAnimtion>& c) {
        c.Method("DisableAnimatior", &ModeSelectionAnimtion::DisableAnimatior);
    }

private:
    void ResetContent() {
        if (!contentTransform) return;
        contentTransform->anchoredPosition = {0, 0};
    }
};

}  // namespace game
