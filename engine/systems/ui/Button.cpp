/*
 * Runs a button's click and reports bound calls that cannot run. Bind, UnboundCalls and the
 * scene-wide UnboundCallsIn all judge a call through CallProblem, so the error logged at binding
 * and the later report follow one set of rules. Click does not consult it: each target is resolved
 * when its turn comes and its method called by name, so one broken call does not stop the rest.
 */
#include "engine/systems/ui/Button.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Emit();
    // A copy: a call may rebind or destroy this button.
    auto calls = calls_;
    for (auto& c : calls) {
        Component* t = c.target.Get();
        // A target destroyed before its turn, perhaps by an earlier call in this loop, reads as
        // null and is skipped without a warning.
        if (!t) continue;
        if (!t->CallMethod(c.method, c.arg))
            Log::Warning("Button ", gameObject().Name(), ": ", t->Type().name, " has no method ", c.method);
    }
    return true;
}

void Button::Bind(Component* target, const std::string& method, const MethodArg& arg) {
    calls_.push_back({Ref<Component>(target), method, arg});
    const std::string problem = CallProblem(target, method, arg);
    if (!problem.empty()) Log::Error("Button ", gameObject().Name(), ": ", problem);
}

namespace {
const char* KindName(MethodArg::Kind k) {
    switch (k) {
        case MethodArg::Kind::None: return "no argument";
        case MethodArg::Kind::Int: return "an int";
        case MethodArg::Kind::Float: return "a float";
        case MethodArg::Kind::String: return "a string";
    }
    return "?";
}
}  // namespace

std::string Button::CallProblem(const Component* target, const std::string& method, const MethodArg& arg) {
    if (!target) return "no component to call " + method + " on";
    const MethodInfo* m = target->Type().Method(method);
    if (!m) return target->Type().name + " has no method " + method;
    // The widening goes one way: an int bound to a float method fits, while a float bound to an
    // int method is reported.
    const bool fits = m->arg == arg.kind || (m->arg == MethodArg::Kind::Float && arg.kind == MethodArg::Kind::Int);
    if (!fits)
        return target->Type().name + "." + method + " takes " + KindName(m->arg) + ", bound with " + KindName(arg.kind);
    return "";
}

std::vector<std::string> Button::UnboundCalls() const {
    std::vector<std::string> out;
    for (const BoundCall& c : calls_) {
        // A target destroyed since reads as none: that call cannot run either.
        std::string problem = CallProblem(c.target.Get(), c.method, c.arg);
        if (!problem.empty()) out.push_back(std::move(problem));
    }
    return out;
}

std::vector<std::string> Button::UnboundCallsIn(const Scene& scene) {
    std::vector<std::string> out;
    for (const Button* b : scene.FindObjectsOfType<Button>(true)) {
        std::string path = b->gameObject().Name();
        // Each parent's name goes in front, so Ok under Panel under Menu gives "Menu/Panel/Ok".
        for (const Transform* t = b->transform().Parent(); t; t = t->Parent()) path = t->gameObject().Name() + "/" + path;
        for (const std::string& problem : b->UnboundCalls()) out.push_back(path + ": " + problem);
    }
    return out;
}

}  // namespace eng
