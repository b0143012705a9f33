#pragma once
// Button: a press and release over it clicks it. Click() is what that does: when the button is
// interactable and shown, onClick fires, then each bound call runs (a described method called
// by name on a component, with its argument). Bound calls survive copying a template: the copy's
// calls go to the copy's components.
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/RuntimeState.h"
#include "engine/scene/TypeInfo.h"
#include "engine/systems/ui/Selectable.h"

namespace eng {

struct BoundCall {
    Ref<Component> target;
    std::string method;
    MethodArg arg;
};

class Button : public Selectable {
public:
    RuntimeState<Signal<>> onClick;  // code slots: a copy starts with none

    // Returns whether the click happened.
    bool Click();
    void Bind(Component* target, const std::string& method, const MethodArg& arg = {});
    const std::vector<BoundCall>& BoundCalls() const { return calls_; }
    void ClearBindings() { calls_.clear(); }

    void OnPointerClick(const PointerEventData&) override { Click(); }

    static void Describe(ClassInfo<Button>& c) {
        c.Base<Selectable>();
        c.Method("Click", &Button::ClickMethod);
    }

private:
    void ClickMethod() { Click(); }
    std::vector<BoundCall> calls_;  // copied, remapped into the copy
};

}  // namespace eng
