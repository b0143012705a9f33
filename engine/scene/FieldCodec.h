#pragma once
// FieldCodec<V>: how a described field reads and writes JSON (numbers, bools, strings, enums,
// vectors, colours, refs by object name, and std::vector of those), with the limits data files
// are held to; and the bodies of ClassInfo's field descriptions. Include it in the .cpp file that
// holds a class's Describe when it describes fields.
#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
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

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_same_v<V, std::string>>> {
    static void Get(const V& v, nlohmann::json& j) { j = v; }
    static bool Set(V& v, const nlohmann::json& j) {
        if constexpr (std::is_same_v<V, bool>) {
            if (j.is_boolean()) { v = j.get<bool>(); return true; }
            if (j.is_number()) { v = j.get<double>() != 0; return true; }
            return false;
        } else if constexpr (std::is_arithmetic_v<V>) {
            if (j.is_boolean()) { v = j.get<bool>() ? 1 : 0; return true; }
            if (!j.is_number()) return false;
            const double d = j.get<double>();
            // A value the type cannot hold is refused: converting it would be undefined.
            if constexpr (std::is_integral_v<V>) {
                if (!(d >= double(std::numeric_limits<V>::lowest()) && d < double(std::numeric_limits<V>::max()) + 1.0))
                    return false;
                if (j.is_number_integer()) { v = static_cast<V>(j.get<int64_t>()); return true; }
            } else {
                if (!std::isfinite(d) || std::abs(d) > double(std::numeric_limits<V>::max())) return false;
            }
            v = static_cast<V>(d);
            return true;
        } else {
            if (!j.is_string()) return false;
            v = j.get<std::string>();
            return true;
        }
    }
    static std::string Check(const nlohmann::json& j) {
        if constexpr (std::is_same_v<V, bool>) {
            if (j.is_boolean() || (j.is_number() && (j.get<double>() == 0 || j.get<double>() == 1))) return "";
            return "true or false";
        } else if constexpr (std::is_integral_v<V>) {
            const double lo = double(std::numeric_limits<V>::lowest()), hi = double(std::numeric_limits<V>::max());
            const std::string want = "a whole number from " + FormatFieldNumber(lo) + " to " + FormatFieldNumber(hi);
            if (!j.is_number()) return want;
            if (j.is_number_unsigned()) return j.get<uint64_t>() <= uint64_t(std::numeric_limits<V>::max()) ? "" : want;
            if (j.is_number_integer()) {
                const int64_t n = j.get<int64_t>();
                return n >= int64_t(std::numeric_limits<V>::lowest()) && (n < 0 || uint64_t(n) <= uint64_t(std::numeric_limits<V>::max())) ? "" : want;
            }
            const double d = j.get<double>();
            return std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi ? "" : want;
        } else if constexpr (std::is_arithmetic_v<V>) {
            return CheckNumberIn(j, -fieldlimits::kMaxMagnitude, fieldlimits::kMaxMagnitude);
        } else {
            if (!j.is_string() || j.get_ref<const std::string&>().size() > fieldlimits::kMaxTextLength)
                return "a string of at most " + std::to_string(fieldlimits::kMaxTextLength) + " characters";
            return "";
        }
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Get(const E& v, nlohmann::json& j) { j = static_cast<int>(v); }
    static bool Set(E& v, const nlohmann::json& j) {
        if (!j.is_number_integer()) return false;
        const int64_t n = j.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
        v = static_cast<E>(int(n));
        return true;
    }
    // Without value names: any whole number an int holds (ClassInfo::Names narrows it).
    static std::string Check(const nlohmann::json& j) { return FieldCodec<int>::Check(j); }
};

// "" when `j` is an array of `n` numbers (or `n2` when not 0) each within the data limits.
std::string CheckNumberArray(const nlohmann::json& j, size_t n, size_t n2 = 0);

template <>
struct FieldCodec<Vec3> {
    static void Get(const Vec3& v, nlohmann::json& j) { j = {v.x, v.y, v.z}; }
    static bool Set(Vec3& v, const nlohmann::json& j) {
        if (!CheckNumberArray(j, 3).empty()) return false;
        v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
        return true;
    }
    static std::string Check(const nlohmann::json& j) { return CheckNumberArray(j, 3); }
};

template <>
struct FieldCodec<Vec2> {
    static void Get(const Vec2& v, nlohmann::json& j) { j = {v.x, v.y}; }
    static bool Set(Vec2& v, const nlohmann::json& j) {
        if (!CheckNumberArray(j, 2).empty()) return false;
        v = {j[0].get<float>(), j[1].get<float>()};
        return true;
    }
    static std::string Check(const nlohmann::json& j) { return CheckNumberArray(j, 2); }
};

template <>
struct FieldCodec<Color> {
    static void Get(const Color& c, nlohmann::json& j) { j = {c.r, c.g, c.b, c.a}; }
    static bool Set(Color& c, const nlohmann::json& j) {
        if (!CheckNumberArray(j, 3, 4).empty()) return false;
        c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
        return true;
    }
    static std::string Check(const nlohmann::json& j) { return CheckNumberArray(j, 3, 4); }
};

// A reference reads as its target's object name (null when empty); it is not set from data.
std::string RefTargetName(const Object* o);
template <class T>
struct FieldCodec<Ref<T>> {
    static void Get(const Ref<T>& r, nlohmann::json& j) {
        if (r) j = RefTargetName(r.Get()); else j = nullptr;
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
}  // namespace detail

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
        if (!j.is_array() || j.size() > fieldlimits::kMaxListLength) return false;
        std::vector<V> out(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<V>::Set(out[i], j[i])) return false;
        v = std::move(out);
        return true;
    }
    static std::string Check(const nlohmann::json& j) {
        if (!j.is_array() || j.size() > fieldlimits::kMaxListLength)
            return "a list of at most " + std::to_string(fieldlimits::kMaxListLength) + " items";
        for (size_t i = 0; i < j.size(); ++i)
            if (std::string e = detail::CheckField<V>(j[i]); !e.empty())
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
    if (info_.fields.empty()) return *this;
    FieldInfo& f = info_.fields.back();
    f.enumNames = std::move(names);
    auto byName = [names = f.enumNames](const nlohmann::json& j, nlohmann::json& number) {
        if (j.is_string())
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == j.get_ref<const std::string&>()) { number = int(i); return true; }
        if (!j.is_number_integer()) return false;
        number = j;
        return j.get<int64_t>() >= 0 && j.get<int64_t>() < int64_t(names.size());
    };
    std::string want = "a whole number from 0 to " + std::to_string(f.enumNames.size() - 1) + " or one of";
    for (auto& n : f.enumNames) want += " \"" + n + "\"";
    f.check = [byName, want](const nlohmann::json& j) {
        nlohmann::json n;
        return byName(j, n) ? std::string() : want;
    };
    f.set = [byName, set = f.set](Component& c, const nlohmann::json& j) {
        nlohmann::json n;
        return byName(j, n) && set(c, n);
    };
    return *this;
}

template <class T>
ClassInfo<T>& ClassInfo<T>::Range(double lo, double hi) {
    if (info_.fields.empty()) return *this;
    FieldInfo& f = info_.fields.back();
    // The range is the field's own limit, so it is what a value out of it is told.
    f.check = [lo, hi, check = f.check](const nlohmann::json& j) {
        std::string e = CheckNumbersIn(j, lo, hi);
        return e.empty() && check ? check(j) : e;
    };
    f.set = [lo, hi, set = f.set](Component& c, const nlohmann::json& j) {
        return CheckNumbersIn(j, lo, hi).empty() && set(c, j);
    };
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
