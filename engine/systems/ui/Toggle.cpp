/*
 * Holds an on/off state, shows or hides the checkmark to match and tells listeners of changes.
 */
#include "engine/systems/ui/Toggle.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"

namespace eng {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (graphic) graphic->gameObject().SetActive(on);
    if (notify) onValueChanged.Emit(on);
}

void Toggle::OnLateUpdate() {
    Selectable::OnLateUpdate();
    // Catches a state or checkmark set without SetIsOn; the comparison skips SetActive when they
    // already agree.
    if (graphic && graphic->gameObject().ActiveSelf() != isOn_) graphic->gameObject().SetActive(isOn_);
}

void Toggle::Describe(ClassInfo<Toggle>& c) {
    c.Base<Selectable>();
    c.Field("isOn", &Toggle::isOn_);
    c.Method("Click", &Toggle::ClickMethod);
}

}  // namespace eng
