/*
 * Looks up described classes and their members by name, and checks JSON numbers against ranges
 * before they are used. Classes enter one process-wide map through Register and are found again
 * through Find, both under the same mutex. The number checks share one convention: an empty string
 * means the value fits, otherwise the text says what was expected.
 */
#include "engine/scene/TypeInfo.h"

#include "engine/scene/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/GameObject.h"

namespace eng {

// Linear search in which the first match wins; the result points into `fields`, so it holds only
// until that vector changes.
const FieldInfo* TypeInfo::Field(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::Method(const std::string& n) const {
    for (auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

namespace {
// A function-local static exists from its first use, so registering works even during static
// initialisation.
std::map<std::string, const TypeInfo*>& Registry() {
    static std::map<std::string, const TypeInfo*> r;
    return r;
}
std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

const TypeInfo* TypeInfo::Find(const std::string& name) {
    std::lock_guard lock(RegistryMutex());
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

void TypeInfo::Register(const TypeInfo* info) {
    std::lock_guard lock(RegistryMutex());
    // A later registration under the same name replaces the earlier one. Only the pointer is kept,
    // so `info` must outlive its entry.
    Registry()[info->name] = info;
}

std::string RefTargetName(const Object* o) {
    if (auto* go = dynamic_cast<const GameObject*>(o)) return go->Name();
    if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject().Name();
    return "";
}

std::string FormatFieldNumber(double v) {
    char buf[32];
    // %g drops trailing zeros, so 10.0 reads "10" and 0.5 stays "0.5".
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

std::string CheckNumberIn(const nlohmann::json& j, double lo, double hi) {
    if (j.is_number()) {
        const double d = j.get<double>();
        if (std::isfinite(d) && d >= lo && d <= hi) return "";
    }
    return "a number from " + FormatFieldNumber(lo) + " to " + FormatFieldNumber(hi);
}

std::string CheckNumbersIn(const nlohmann::json& j, double lo, double hi) {
    if (!j.is_array()) return CheckNumberIn(j, lo, hi);
    // Recurses, so nested arrays are checked to any depth and an empty array passes.
    for (auto& e : j)
        if (!CheckNumbersIn(e, lo, hi).empty())
            return "numbers from " + FormatFieldNumber(lo) + " to " + FormatFieldNumber(hi);
    return "";
}

std::string CheckNumberArray(const nlohmann::json& j, size_t n, size_t n2) {
    const std::string want = "an array of " + std::to_string(n) + (n2 ? " or " + std::to_string(n2) : "") +
                             " numbers from " + FormatFieldNumber(-fieldlimits::kMaxMagnitude) + " to " +
                             FormatFieldNumber(fieldlimits::kMaxMagnitude);
    // n2 == 0 means no second length: with n = 3, n2 = 4, three or four elements pass and five
    // fail.
    if (!j.is_array() || (j.size() != n && (n2 == 0 || j.size() != n2))) return want;
    for (auto& e : j)
        if (!CheckNumberIn(e, -fieldlimits::kMaxMagnitude, fieldlimits::kMaxMagnitude).empty()) return want;
    return "";
}

namespace detail {
std::string DemangledName(const char* mangled) {
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Falls back to the mangled name on failure; the copy must be made before `d` is freed.
    std::string s = (status == 0 && d) ? d : mangled;
    std::free(d);
    // Components are known by their class name alone.
    auto pos = s.rfind("::");
    if (pos != std::string::npos) s = s.substr(pos + 2);
    return s;
}
}  // namespace detail

}  // namespace eng
