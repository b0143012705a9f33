#include "engine/scene/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/GameObject.h"

namespace eng {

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
    Registry()[info->name] = info;
}

std::string RefTargetName(const Object* o) {
    if (auto* go = dynamic_cast<const GameObject*>(o)) return go->Name();
    if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject().Name();
    return "";
}

namespace detail {
std::string DemangledName(const char* mangled) {
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string s = (status == 0 && d) ? d : mangled;
    std::free(d);
    // Components are known by their class name alone.
    auto pos = s.rfind("::");
    if (pos != std::string::npos) s = s.substr(pos + 2);
    return s;
}
}  // namespace detail

}  // namespace eng
