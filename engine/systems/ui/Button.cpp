/*
 * Runs a click in a fixed order: the interactable check, the onClick slots, then the bound calls
 * looked up by method name.
 */
#include "engine/systems/ui/Button.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Emit();
    // A copy: a call may rebind or destroy this button.
    auto calls = calls_;
    for (auto& c : calls) {
        // A target that no longer resolves or lacks the method is passed over, and Click still
        // returns true.
        Component* t = c.target.Get();
        if (!t) continue;
        if (!t->CallMethod(c.method, c.arg))
            Log::Warning("Button ", gameObject().Name(), ": ", t->Type().name, " has no method ", c.method);
    }
    return true;
}

void Button::Bind(Component* target, const std::string& method, const MethodArg& arg) {
    calls_.push_back({Ref<Component>(target), method, arg});
}

}  // namespace eng
