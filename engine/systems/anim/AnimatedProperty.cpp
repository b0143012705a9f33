/*
 * Writes a float to a property of an object chosen by name. Apply tries "active" first, then the
 * registered setters, and last a described component field, which it reads and writes as JSON. The
 * setters are shared by the whole program behind one mutex. Transform channels are only recognised
 * here; AnimationClip sets them.
 */
#include "engine/systems/anim/AnimatedProperty.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"

namespace eng {

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, AnimatedProperty::Setter> setters;
};
Registry& Reg() {
    static Registry r;
    return r;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

int PartIndex(const std::string& part) {
    static const char* names[][2] = {{"x", "r"}, {"y", "g"}, {"z", "b"}, {"w", "a"}};
    for (int i = 0; i < 4; ++i)
        if (part == names[i][0] || part == names[i][1]) return i;
    return -1;
}

// "Component.field" or "Component.field.part": a described number field, or one element (x y z
// w / r g b a) of a described vector or colour field, of the object's component of that class.
bool ApplyDescribed(GameObject& target, const std::string& name, float value) {
    // "Image.color.a" splits at its first dot into "Image" and "color.a", then into field "color"
    // and part "a", which is index 3.
    auto dot = name.find('.');
    if (dot == std::string::npos) return false;
    Component* c = target.GetComponent(name.substr(0, dot));
    if (!c) return false;
    std::string rest = name.substr(dot + 1), part;
    if (auto d2 = rest.find('.'); d2 != std::string::npos) {
        part = rest.substr(d2 + 1);
        rest = rest.substr(0, d2);
    }
    const FieldInfo* f = c->Type().Field(rest);
    if (!f) return false;
    // The current value is read first: its JSON type decides how the float is stored, and for a
    // vector it supplies the elements that must stay unchanged.
    nlohmann::json j;
    f->get(*c, j);
    if (part.empty()) {
        if (j.is_boolean()) return f->set(*c, nlohmann::json(value > 0.5f));
        return j.is_number() && f->set(*c, nlohmann::json(value));
    }
    int i = PartIndex(part);
    // The size check refuses a part the field lacks, such as "w" (index 3) on a three-element
    // array.
    if (!j.is_array() || i < 0 || i >= int(j.size())) return false;
    j[size_t(i)] = value;
    return f->set(*c, j);
}
}  // namespace

void AnimatedProperty::Register(const std::string& name, Setter setter) {
    std::lock_guard lock(Reg().mutex);
    Reg().setters[name] = std::move(setter);
}

bool AnimatedProperty::IsTransformChannel(const std::string& name) {
    return StartsWith(name, "localPosition.") || StartsWith(name, "localEulerAngles.") ||
           StartsWith(name, "localScale.");
}

// Any name with a dot passes, as there is no object here to check it against; Apply can still
// return false for it.
bool AnimatedProperty::IsKnown(const std::string& name) {
    if (IsTransformChannel(name) || name == "active") return true;
    std::lock_guard lock(Reg().mutex);
    return Reg().setters.count(name) > 0 || name.find('.') != std::string::npos;
}

bool AnimatedProperty::Apply(GameObject& target, const std::string& name, float value) {
    if (name == "active") {
        bool on = value > 0.5f;
        if (target.ActiveSelf() != on) target.SetActive(on);
        return true;
    }
    // The setter is copied out and the lock released before the call, so a setter may itself call
    // Register without deadlocking on the mutex.
    Setter s;
    {
        std::lock_guard lock(Reg().mutex);
        auto it = Reg().setters.find(name);
        if (it != Reg().setters.end()) s = it->second;
    }
    return s ? s(target, value) : ApplyDescribed(target, name, value);
}

}  // namespace eng
