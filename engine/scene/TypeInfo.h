#pragma once
// What the engine knows of a component class: its name, its described fields (read and written
// as JSON values, for data loading, scripts and debugging), its named methods (for delayed calls,
// animation events and buttons) and how to copy an instance.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {

class Component;

// The argument a named method is called with: none, an int, a float or a string.
struct MethodArg {
    enum class Kind { None, Int, Float, String } kind = Kind::None;
    int i = 0;
    float f = 0;
    std::string s;
    static MethodArg None() { return {}; }
    static MethodArg Int(int v) { MethodArg a; a.kind = Kind::Int; a.i = v; a.f = float(v); return a; }
    static MethodArg Float(float v) { MethodArg a; a.kind = Kind::Float; a.f = v; a.i = int(v); return a; }
    static MethodArg String(std::string v) { MethodArg a; a.kind = Kind::String; a.s = std::move(v); return a; }
};

struct FieldInfo {
    std::string name;
    std::function<void(const Component&, nlohmann::json&)> get;
    // Returns false when the value does not fit the field; the field is then unchanged.
    std::function<bool(Component&, const nlohmann::json&)> set;
    // An enum field's value names, by number (ClassInfo::Names); empty for other fields.
    std::vector<std::string> enumNames;
    // What a data value must be to fit the field, for loaders that check a whole file before they
    // build anything: "" when `j` fits, else what was expected ("a whole number from 0 to 10").
    // Stricter than `set`, which also takes the converted values animations write.
    std::function<std::string(const nlohmann::json&)> check;

    std::string Check(const nlohmann::json& j) const { return check ? check(j) : std::string(); }
};

struct MethodInfo {
    std::string name;
    MethodArg::Kind arg = MethodArg::Kind::None;
    std::function<void(Component&, const MethodArg&)> call;
};

class TypeInfo {
public:
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::function<std::unique_ptr<Component>(const Component&)> clone;

    const FieldInfo* Field(const std::string& n) const;
    const MethodInfo* Method(const std::string& n) const;

    // Every described class, by name (filled as classes are first used).
    static const TypeInfo* Find(const std::string& name);
    static void Register(const TypeInfo* info);
};

template <class T> class ClassInfo;

namespace detail {
std::string DemangledName(const char* mangled);

template <class T>
concept Describable = requires(ClassInfo<T>& c) { T::Describe(c); };

template <class T> TypeInfo* BuildTypeInfo();
}  // namespace detail

// The one TypeInfo of T, built on first use.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo* info = detail::BuildTypeInfo<T>();
    return *info;
}

}  // namespace eng
