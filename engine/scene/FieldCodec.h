#pragma once
// FieldCodec<V>: how a described field reads and writes JSON (numbers, bools, strings, enums,
// vectors, colours, refs by object name, and std::vector of those), with the limits data files
// are held to; and the bodies of ClassInfo's field descriptions. Include it in the .cpp file that
// holds a class's Describe when it describes fields.
//
// Only the JSON library's declarations come with this header: the codecs of the basic values
// are compiled once, in FieldCodec.cpp, and the templates here (enums, references, lists) reach
// the JSON values through the few calls of `fieldjson`. A file that works with JSON values itself
// includes <nlohmann/json.hpp>.
#include <concepts>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/ClassInfo.h"

namespace eng {

template <class V, class = void>
struct FieldCodec;

// Limits on values that data files give described fields. Past them a value is a typing slip or
// a hostile file, and the mesh, physics and layout code downstream is not made for it: a bend of
// a million degrees or a slab a billion metres long would eat memory or trip the physics.
namespace fieldlimits {
inline constexpr double kMaxMagnitude = 1e6;   // any number that is not a whole-number field
inline constexpr size_t kMaxListLength = 10000;
inline constexpr size_t kMaxTextLength = 10000;
}  // namespace fieldlimits

// "12", "0.5", "1e+06": numbers in messages, as a designer would write them.
std::string FormatFieldNumber(double v);

// "" when `j` is a finite number within [lo, hi], else "a number from lo to hi".
std::string CheckNumberIn(const nlohmann::json& j, double lo, double hi);
// The same for a number or an array (of arrays) of numbers: every number within [lo, hi].
std::string CheckNumbersIn(const nlohmann::json& j, double lo, double hi);
// "" when `j` is an array of `n` numbers (or `n2` when not 0) each within the data limits.
std::string CheckNumberArray(const nlohmann::json& j, size_t n, size_t n2 = 0);

// The JSON operations the codec templates need, compiled once in FieldCodec.cpp.
namespace fieldjson {
void SetNull(nlohmann::json& j);
void SetString(nlohmann::json& j, const std::string& s);
void MakeArray(nlohmann::json& j);
nlohmann::json& Append(nlohmann::json& array);  // a new null item at the end
// The length of a list that a field may take: false when `j` is not an array or too long.
bool ListLength(const nlohmann::json& j, size_t& n);
const nlohmann::json& Item(const nlohmann::json& array, size_t i);
// An enum's number: a whole number that an int holds.
bool EnumNumber(const nlohmann::json& j, int& n);
}  // namespace fieldjson

// Numbers, bools and strings (FieldCodec.cpp has the bodies for every arithmetic type).
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_same_v<V, std::string>>> {
    static void Get(const V& v, nlohmann::json& j);
    static bool Set(V& v, const nlohmann::json& j);
    static std::string Check(const nlohmann::json& j);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Get(const E& v, nlohmann::json& j) { FieldCodec<int>::Get(static_cast<int>(v), j); }
    static bool Set(E& v, const nlohmann::json& j) {
        int n = 0;
        if (!fieldjson::EnumNumber(j, n)) return false;
        v = static_cast<E>(n);
        return true;
    }
    // Without value names: any whole number an int holds (ClassInfo::Names narrows it).
    static std::string Check(const nlohmann::json& j) { return FieldCodec<int>::Check(j); }
};

template <>
struct FieldCodec<Vec3> {
    static void Get(const Vec3& v, nlohmann::json& j);
    static bool Set(Vec3& v, const nlohmann::json& j);
    static std::string Check(const nlohmann::json& j) { return CheckNumberArray(j, 3); }
};

template <>
struct FieldCodec<Vec2> {
    static void Get(const Vec2& v, nlohmann::json& j);
    static bool Set(Vec2& v, const nlohmann::json& j);
    static std::string Check(const nlohmann::json& j) { return CheckNumberArray(j, 2); }
};

template <>
struct FieldCodec<Color> {
    static void Get(const Color& c, nlohmann::json& j);
    static bool Set(Color& c, const nlohmann::json& j);
    static std::string Check(const nlohmann::json& j) { return CheckNumberArray(j, 3, 4); }
};

// A reference reads as its target's object name (null when empty); it is not set from data.
std::string RefTargetName(const Object* o);
template <class T>
struct FieldCodec<Ref<T>> {
    static void Get(const Ref<T>& r, nlohmann::json& j) {
        if (r) fieldjson::SetString(j, RefTargetName(r.Get()));
        else fieldjson::SetNull(j);
    }
    static bool Set(Ref<T>&, const nlohmann::json&) { return false; }
    static std::string Check(const nlohmann::json&) { return "no value (a reference is wired by the scene, not by data)"; }
};

namespace detail {
template <class V>
concept HasFieldCheck = requires(const nlohmann::json& j) { { FieldCodec<V>::Check(j) } -> std::same_as<std::string>; };

// The codec's own check, or for a codec without one: whether a scratch value takes it.
template <class V>
std::string CheckField(const nlohmann::json& j) {
    if constexpr (HasFieldCheck<V>) {
        return FieldCodec<V>::Check(j);
    } else {
        V scratch{};
        return FieldCodec<V>::Set(scratch, j) ? "" : "a value that fits the field";
    }
}

// The bodies of ClassInfo::Names and ClassInfo::Range, on the field described last.
void NameValues(FieldInfo& f, std::vector<std::string> names);
void LimitRange(FieldInfo& f, double lo, double hi);
}  // namespace detail

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Get(const std::vector<V>& v, nlohmann::json& j) {
        fieldjson::MakeArray(j);
        for (auto& e : v) FieldCodec<V>::Get(e, fieldjson::Append(j));
    }
    static bool Set(std::vector<V>& v, const nlohmann::json& j) {
        size_t n = 0;
        if (!fieldjson::ListLength(j, n)) return false;
        std::vector<V> out(n);
        for (size_t i = 0; i < n; ++i)
            if (!FieldCodec<V>::Set(out[i], fieldjson::Item(j, i))) return false;
        v = std::move(out);
        return true;
    }
    static std::string Check(const nlohmann::json& j) {
        size_t n = 0;
        if (!fieldjson::ListLength(j, n))
            return "a list of at most " + std::to_string(fieldlimits::kMaxListLength) + " items";
        for (size_t i = 0; i < n; ++i)
            if (std::string e = detail::CheckField<V>(fieldjson::Item(j, i)); !e.empty())
                return "a list whose item " + std::to_string(i) + " is " + e;
        return "";
    }
};

template <class T>
template <class C, class V>
ClassInfo<T>& ClassInfo<T>::Field(const std::string& name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back(FieldInfo{
        name,
        [member](const Component& c, nlohmann::json& j) {
            FieldCodec<V>::Get(static_cast<const T&>(c).*member, j);
        },
        [member](Component& c, const nlohmann::json& j) {
            return FieldCodec<V>::Set(static_cast<T&>(c).*member, j);
        },
        {},
        [](const nlohmann::json& j) { return detail::CheckField<V>(j); }});
    return *this;
}

template <class T>
ClassInfo<T>& ClassInfo<T>::Names(std::vector<std::string> names) {
    if (!info_.fields.empty()) detail::NameValues(info_.fields.back(), std::move(names));
    return *this;
}

template <class T>
ClassInfo<T>& ClassInfo<T>::Range(double lo, double hi) {
    if (!info_.fields.empty()) detail::LimitRange(info_.fields.back(), lo, hi);
    return *this;
}

template <class T>
template <class F>
ClassInfo<T>& ClassInfo<T>::Property(const std::string& name, F getter) {
    info_.fields.push_back(FieldInfo{
        name,
        [getter](const Component& c, nlohmann::json& j) {
            auto v = getter(static_cast<const T&>(c));
            FieldCodec<decltype(v)>::Get(v, j);
        },
        [](Component&, const nlohmann::json&) { return false; },
        {},
        [](const nlohmann::json&) { return std::string("no value (a property is computed, not set)"); }});
    return *this;
}

}  // namespace eng
