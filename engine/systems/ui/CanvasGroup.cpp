/*
 * Decides whether an object may be used, from the groups on it and its ancestors.
 */
#include "engine/systems/ui/CanvasGroup.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"

namespace eng {

// One enabled, non-interactable group anywhere up to the root is enough to refuse; a group nearer
// the object cannot override it.
bool CanvasGroup::AllowsInteraction(const GameObject& obj) {
    for (const Transform* t = &obj.transform(); t; t = t->Parent())
        for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

void CanvasGroup::Describe(ClassInfo<CanvasGroup>& c) {
    c.Field("alpha", &CanvasGroup::alpha);
    c.Field("interactable", &CanvasGroup::interactable);
    c.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace eng
