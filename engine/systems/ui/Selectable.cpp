/*
 * Counts the pointers holding a widget and tints its graphic each late update, with disabled
 * ranking above pressed.
 */
#include "engine/systems/ui/Selectable.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/CanvasGroup.h"

namespace eng {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Selectable::Target() const {
    if (targetGraphic) return targetGraphic.Get();
    return gameObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) { ++pressCount_; }

void Selectable::OnPointerUp(const PointerEventData&) {
    if (pressCount_ > 0) --pressCount_;
}

// Drops the holds still open when the component is disabled; a release that arrives afterwards
// finds 0, and the check in OnPointerUp keeps the count from going negative.
void Selectable::OnDisable() { pressCount_ = 0; }

void Selectable::OnLateUpdate() {
    if (Graphic* g = Target()) {
        if (!IsInteractable()) g->tint = disabledTint;
        else if (IsPressed()) g->tint = pressedTint;
        else g->tint = Color::White();
    }
}

void Selectable::Describe(ClassInfo<Selectable>& c) {
    c.Field("interactable", &Selectable::interactable);
}

}  // namespace eng
