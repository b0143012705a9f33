#pragma once
// Toggle: a switch that flips on each click; its checkmark graphic shows while it is on.
#include "engine/base/Signal.h"
#include "engine/scene/RuntimeState.h"
#include "engine/systems/ui/Selectable.h"

namespace eng {

class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;       // the checkmark
    RuntimeState<Signal<bool>> onValueChanged;  // a copy starts with no listeners

    bool IsOn() const { return isOn_; }
    // `notify`: fire onValueChanged when the value changes.
    void SetIsOn(bool on, bool notify = true);
    void Flip() { SetIsOn(!isOn_); }

    void OnPointerClick(const PointerEventData&) override {
        if (IsInteractable()) Flip();
    }
    void OnLateUpdate() override;

    static void Describe(ClassInfo<Toggle>& c);

private:
    void ClickMethod() {
        if (IsInteractable()) Flip();
    }
    bool isOn_ = false;
};

}  // namespace eng
