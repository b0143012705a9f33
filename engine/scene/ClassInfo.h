#pragma once
// ClassInfo<T>: the builder a component class's static Describe(ClassInfo<T>&) fills in.
//   c.Field("speed", &Car::speed);  c.Method("Respawn", &Car::Respawn);
// Methods and bases are described with this header alone. Fields (Field, Names, Range, Property)
// convert to and from JSON, so their bodies live in engine/scene/FieldCodec.h: a Describe that
// describes fields is written in the class's .cpp file, which includes it, and JSON stays out of
// the headers every component includes.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/TypeInfo.h"

namespace eng {

class GameObject;

template <class T>
class ClassInfo {
public:
    explicit ClassInfo(TypeInfo& info) : info_(info) {}

    // A field: read, written and checked through FieldCodec<V> (engine/scene/FieldCodec.h).
    template <class C, class V>
    ClassInfo& Field(const std::string& name, V C::*member);

    // Names the values 0, 1, 2... of the enum field described just before, for scripts and
    // debugging:  c.Field("_GameStatus", &GameManager::_GameStatus).Names({"GamePlay", "Pause"});
    // Data may then give the value by number (0 to N-1) or by name.
    ClassInfo& Names(std::vector<std::string> names);

    // Narrows the number field described just before (or each number of a vector or list field)
    // to [lo, hi], for data and for every other writer:  c.Field("turnDegrees", ...).Range(-360, 360).
    ClassInfo& Range(double lo, double hi);

    // A read-only value computed by the component (shown to scripts and debugging).
    template <class F>
    ClassInfo& Property(const std::string& name, F getter);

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
