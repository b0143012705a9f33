#pragma once
// ClassInfo<T>: the builder a component class's static Describe(ClassInfo<T>&) fills in.
//   c.Field("speed", &Car::speed);  c.Method("Respawn", &Car::Respawn);
// Fields convert to and from JSON through FieldCodec (numbers, bools, strings, enums, vectors,
// colours, refs by object name, and std::vector of those).
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeInfo.h"

namespace eng {

class GameObject;

template <class V, class = void>
struct FieldCodec;

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_same_v<V, std::string>>> {
    static void Get(const V& v, nlohmann::json& j) { j = v; }
    static bool Set(V& v, const nlohmann::json& j) {
        if constexpr (std::is_same_v<V, bool>) {
            if (j.is_boolean()) { v = j.get<bool>(); return true; }
            if (j.is_number()) { v = j.get<double>() != 0; return true; }
            return false;
        } else if constexpr (std::is_arithmetic_v<V>) {
            if (j.is_number()) { v = static_cast<V>(j.get<double>()); return true; }
            if (j.is_boolean()) { v = j.get<bool>() ? 1 : 0; return true; }
            return false;
        } else {
            if (!j.is_string()) return false;
            v = j.get<std::string>();
            return true;
        }
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Get(const E& v, nlohmann::json& j) { j = static_cast<int>(v); }
    static bool Set(E& v, const nlohmann::json& j) {
        if (!j.is_number_integer()) return false;
        v = static_cast<E>(j.get<int>());
        return true;
    }
};

template <>
struct FieldCodec<Vec3> {
    static void Get(const Vec3& v, nlohmann::json& j) { j = {v.x, v.y, v.z}; }
    static bool Set(Vec3& v, const nlohmann::json& j) {
        if (!j.is_array() || j.size() != 3) return false;
        for (auto& e : j) if (!e.is_number()) return false;
        v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
        return true;
    }
};

template <>
struct FieldCodec<Vec2> {
    static void Get(const Vec2& v, nlohmann::json& j) { j = {v.x, v.y}; }
    static bool Set(Vec2& v, const nlohmann::json& j) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
        v = {j[0].get<float>(), j[1].get<float>()};
        return true;
    }
};

template <>
struct FieldCodec<Color> {
    static void Get(const Color& c, nlohmann::json& j) { j = {c.r, c.g, c.b, c.a}; }
    static bool Set(Color& c, const nlohmann::json& j) {
        if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
        for (auto& e : j) if (!e.is_number()) return false;
        c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
        return true;
    }
};

// A reference reads as its target's object name (null when empty); it is not set from data.
std::string RefTargetName(const Object* o);
template <class T>
struct FieldCodec<Ref<T>> {
    static void Get(const Ref<T>& r, nlohmann::json& j) {
        if (r) j = RefTargetName(r.Get()); else j = nullptr;
    }
    static bool Set(Ref<T>&, const nlohmann::json&) { return false; }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Get(const std::vector<V>& v, nlohmann::json& j) {
        j = nlohmann::json::array();
        for (auto& e : v) {
            nlohmann::json x;
            FieldCodec<V>::Get(e, x);
            j.push_back(std::move(x));
        }
    }
    static bool Set(std::vector<V>& v, const nlohmann::json& j) {
        if (!j.is_array()) return false;
        std::vector<V> out(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<V>::Set(out[i], j[i])) return false;
        v = std::move(out);
        return true;
    }
};

template <class T>
class ClassInfo {
public:
    explicit ClassInfo(TypeInfo& info) : info_(info) {}

    template <class C, class V>
    ClassInfo& Field(const std::string& name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(FieldInfo{
            name,
            [member](const Component& c, nlohmann::json& j) {
                FieldCodec<V>::Get(static_cast<const T&>(c).*member, j);
            },
            [member](Component& c, const nlohmann::json& j) {
                return FieldCodec<V>::Set(static_cast<T&>(c).*member, j);
            },
            {}});
        return *this;
    }

    // Names the values 0, 1, 2... of the enum field described just before, for scripts and
    // debugging:  c.Field("_GameStatus", &GameManager::_GameStatus).Names({"GamePlay", "Pause"});
    ClassInfo& Names(std::vector<std::string> names) {
        if (!info_.fields.empty()) info_.fields.back().enumNames = std::move(names);
        return *this;
    }

    // A read-only value computed by the component (shown to scripts and debugging).
    template <class F>
    ClassInfo& Property(const std::string& name, F getter) {
        info_.fields.push_back(FieldInfo{
            name,
            [getter](const Component& c, nlohmann::json& j) {
                auto v = getter(static_cast<const T&>(c));
                FieldCodec<decltype(v)>::Get(v, j);
            },
            [](Component&, const nlohmann::json&) { return false; },
            {}});
        return *this;
    }

    template <class C>
    ClassInfo& Method(const std::string& name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back(MethodInfo{name, MethodArg::Kind::None,
            [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class C>
    ClassInfo& Method(const std::string& name, void (C::*fn)(int)) {
        info_.methods.push_back(MethodInfo{name, MethodArg::Kind::Int,
            [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.i); }});
        return *this;
    }
    template <class C>
    ClassInfo& Method(const std::string& name, void (C::*fn)(float)) {
        info_.methods.push_back(MethodInfo{name, MethodArg::Kind::Float,
            [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.f); }});
        return *this;
    }
    template <class C>
    ClassInfo& Method(const std::string& name, void (C::*fn)(const std::string&)) {
        info_.methods.push_back(MethodInfo{name, MethodArg::Kind::String,
            [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.s); }});
        return *this;
    }
    template <class C>
    ClassInfo& Method(const std::string& name, void (C::*fn)(std::string)) {
        info_.methods.push_back(MethodInfo{name, MethodArg::Kind::String,
            [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.s); }});
        return *this;
    }

    // Takes over the fields and methods a base class describes.
    template <class B>
    ClassInfo& Base() {
        static_assert(std::is_base_of_v<B, T>);
        const TypeInfo& b = TypeOf<B>();
        for (auto& f : b.fields) info_.fields.push_back(f);
        for (auto& m : b.methods) info_.methods.push_back(m);
        return *this;
    }

private:
    TypeInfo& info_;
};

}  // namespace eng

namespace eng::detail {

template <class T>
TypeInfo* BuildTypeInfo() {
    auto* info = new TypeInfo();  // lives for the whole run, like the class itself
    info->name = DemangledName(typeid(T).name());
    if constexpr (std::is_copy_constructible_v<T>) {
        info->clone = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    ClassInfo<T> c(*info);
    if constexpr (Describable<T>) T::Describe(c);
    TypeInfo::Register(info);
    return info;
}

}  // namespace eng::detail
