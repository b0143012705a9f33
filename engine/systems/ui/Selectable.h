#pragma once
// Selectable: the shared part of interactive widgets — interactable, a target graphic tinted
// while pressed or disabled, and how many pointers hold it now.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RuntimeState.h"
#include "engine/systems/ui/Graphic.h"
#include "engine/systems/ui/PointerHandler.h"

namespace eng {

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;   // empty: the Graphic on this object
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.6f};

    // Interactable, shown, enabled, and no fade group above switches it off.
    bool IsInteractable() const;
    bool IsPressed() const { return pressCount_ > 0; }
    int PressCount() const { return pressCount_; }

    bool AcceptsPointer() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnDisable() override;
    void OnLateUpdate() override;  // keeps the tint in step

    static void Describe(ClassInfo<Selectable>& c);

protected:
    Graphic* Target() const;
    RuntimeState<int> pressCount_;  // pointers holding it now; none hold a copy
};

}  // namespace eng
