/*
 * Keeps one mutex-guarded table from property names to setters, through which a float reaches a
 * game object by name; "active" bypasses the table.
 */
#include "engine/anim/AnimatedProperty.h"

#include <map>
#include <mutex>

#include "engine/scene/GameObject.h"

namespace eng {

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, AnimatedProperty::Setter> setters;
};
// Built on first call, so static initialisers elsewhere can already register.
Registry& Reg() {
    static Registry r;
    return r;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

void AnimatedProperty::Register(const std::string& name, Setter setter) {
    std::lock_guard lock(Reg().mutex);
    // A repeated name replaces its earlier setter.
    Reg().setters[name] = std::move(setter);
}

// Checks prefixes only, so "localScale.q" passes too; Apply still needs a registered setter for
// such names.
bool AnimatedProperty::IsTransformChannel(const std::string& name) {
    return StartsWith(name, "localPosition.") || StartsWith(name, "localEulerAngles.") ||
           StartsWith(name, "localScale.");
}

bool AnimatedProperty::IsKnown(const std::string& name) {
    if (IsTransformChannel(name) || name == "active") return true;
    std::lock_guard lock(Reg().mutex);
    return Reg().setters.count(name) > 0;
}

bool AnimatedProperty::Apply(GameObject& target, const std::string& name, float value) {
    if (name == "active") {
        // Exactly 0.5 counts as off.
        bool on = value > 0.5f;
        if (target.ActiveSelf() != on) target.SetActive(on);
        return true;
    }
    Setter s;
    {
        std::lock_guard lock(Reg().mutex);
        auto it = Reg().setters.find(name);
        if (it == Reg().setters.end()) return false;
        // Copied so the setter runs unlocked and may itself call Register without deadlocking.
        s = it->second;
    }
    return s(target, value);
}

}  // namespace eng
