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

class Scene;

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
    // A binding that cannot run (CallProblem) is kept, as scene data may name an operation a
    // later build adds, but is logged as an error at once, when the scene that makes it is built,
    // not at the first click.
    void Bind(Component* target, const std::string& method, const MethodArg& arg = {});
    // What stops `method` running on `target` with `arg`, or "" when nothing does: no target, no
    // method of that name described, or an argument of another kind (an int serves a float).
    static std::string CallProblem(const Component* target, const std::string& method, const MethodArg& arg);
    // One line for each bound call of this button that cannot run.
    std::vector<std::string> UnboundCalls() const;
    // The same for every button of `scene`, hidden ones too: "path/of/button: what is wrong".
    static std::vector<std::string> UnboundCallsIn(const Scene& scene);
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
