#pragma once
// StickWithItUI: a selection marker that glides to its target widget (both under the same
// parent): each frame it closes (frame time x 20, at most all) of the remaining distance, and
// snaps onto the target once within 0.1 canvas units.
#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/systems/ui/RectTransform.h"

namespace game {

class StickWithItUI : public eng::Component {
public:
    static constexpr float kSnapDistance = 0.1f;
    static constexpr float kFollowRate = 20;

    eng::Ref<eng::RectTransform> target;

    void setTarget(eng::RectTransform* t) { target = t; }

    void OnUpdate() override {
        auto* self = GetComponent<eng::RectTransform>();
        if (!self || !target) return;
        const eng::Vec2 to = target->anchoredPosition, from = self->anchoredPosition;
        if (glm::length(to - from) <= kSnapDistance) {
            self->anchoredPosition = to;
            return;
        }
        const float f = std::min(1.0f, eng::Time::DeltaTime() * kFollowRate);
        self->anchoredPosition = from + (to - from) * f;
    }
};

}  // namespace game
