#pragma once
// CanvasGroup: fades a widget subtree (alpha multiplies every colour below) and can make it
// non-interactable or let pointers pass through it.
#include "engine/scene/Component.h"

namespace eng {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether every group above `obj` (itself included) lets it be used.
    static bool AllowsInteraction(const GameObject& obj);

    static void Describe(ClassInfo<CanvasGroup>& c);
};

}  // namespace eng
