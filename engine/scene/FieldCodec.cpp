// The JSON side of described fields, compiled once: the codecs of numbers, bools, strings,
// vectors and colours, the list and enum helpers the codec templates call, and the bodies of
// ClassInfo::Names and ClassInfo::Range.
#include "engine/scene/FieldCodec.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {

using nlohmann::json;

namespace fieldjson {
void SetNull(json& j) { j = nullptr; }
void SetString(json& j, const std::string& s) { j = s; }
// Starting from an explicit array makes an empty list come out as [] and not as null.
void MakeArray(json& j) { j = json::array(); }
// The reference points into the array's own storage, so the next append may invalidate it. The
// list codec therefore fills each item completely before it asks for another.
json& Append(json& array) {
    array.push_back(nullptr);
    return array.back();
}
// The list codec sizes a vector by this length, so the cap applies before any memory is taken for
// the items. On refusal n keeps its old value.
bool ListLength(const json& j, size_t& n) {
    if (!j.is_array() || j.size() > fieldlimits::kMaxListLength) return false;
    n = j.size();
    return true;
}
// There is no bounds check: i must be below the length that ListLength reported for the same
// array.
const json& Item(const json& array, size_t i) { return array[i]; }
bool EnumNumber(const json& j, int& n) {
    if (!j.is_number_integer()) return false;
    const int64_t v = j.get<int64_t>();
    // Reading as 64 bits first lets an oversized number be refused and not wrapped: 3000000000
    // fails here. Whether the number matches an enumerator is not checked.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    n = int(v);
    return true;
}
}  // namespace fieldjson

template <class V>
void FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_same_v<V, std::string>>>::Get(const V& v,
                                                                                                   json& j) {
    j = v;
}

// Set is more lenient than Check: it turns booleans into numbers and drops fractions, both of
// which Check refuses for whole-number fields. On refusal v is unchanged.
template <class V>
bool FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_same_v<V, std::string>>>::Set(V& v,
                                                                                                   const json& j) {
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
            // The upper bound is max + 1, exclusive, because the cast drops the fraction: for
            // unsigned char 255.5 passes and becomes 255, while 256 is refused. The negated form
            // also refuses NaN, for which both comparisons are false.
            if (!(d >= double(std::numeric_limits<V>::lowest()) && d < double(std::numeric_limits<V>::max()) + 1.0))
                return false;
            // Whole numbers skip the double, which cannot hold every integer above 2^53:
            // 9007199254740993 would arrive as 9007199254740992.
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

template <class V>
std::string FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_same_v<V, std::string>>>::Check(
    const json& j) {
    if constexpr (std::is_same_v<V, bool>) {
        if (j.is_boolean() || (j.is_number() && (j.get<double>() == 0 || j.get<double>() == 1))) return "";
        return "true or false";
    } else if constexpr (std::is_integral_v<V>) {
        const double lo = double(std::numeric_limits<V>::lowest()), hi = double(std::numeric_limits<V>::max());
        const std::string want = "a whole number from " + FormatFieldNumber(lo) + " to " + FormatFieldNumber(hi);
        if (!j.is_number()) return want;
        // Compared as integers, since a double would round near the 64-bit limits. Unsigned values
        // come first because those above the int64_t maximum would turn negative in the signed
        // branch.
        if (j.is_number_unsigned()) return j.get<uint64_t>() <= uint64_t(std::numeric_limits<V>::max()) ? "" : want;
        if (j.is_number_integer()) {
            const int64_t n = j.get<int64_t>();
            // The lower bound is tested signed and the upper one unsigned, so the cast only sees
            // values of zero or more. For an unsigned V the lower bound is 0 and refuses
            // negatives.
            return n >= int64_t(std::numeric_limits<V>::lowest()) && (n < 0 || uint64_t(n) <= uint64_t(std::numeric_limits<V>::max())) ? "" : want;
        }
        const double d = j.get<double>();
        // A number written with a decimal point passes if it is whole: 3.0 is accepted, 3.5 is
        // not.
        return std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi ? "" : want;
    } else if constexpr (std::is_arithmetic_v<V>) {
        return CheckNumberIn(j, -fieldlimits::kMaxMagnitude, fieldlimits::kMaxMagnitude);
    } else {
        if (!j.is_string() || j.get_ref<const std::string&>().size() > fieldlimits::kMaxTextLength)
            return "a string of at most " + std::to_string(fieldlimits::kMaxTextLength) + " characters";
        return "";
    }
}

// Every basic type a field may have.
template struct FieldCodec<bool>;
// The member bodies exist only in this file, so a field of an arithmetic type missing from this
// list, such as wchar_t, compiles but does not link.
template struct FieldCodec<char>;
template struct FieldCodec<signed char>;
template struct FieldCodec<unsigned char>;
template struct FieldCodec<short>;
template struct FieldCodec<unsigned short>;
template struct FieldCodec<int>;
template struct FieldCodec<unsigned int>;
template struct FieldCodec<long>;
template struct FieldCodec<unsigned long>;
template struct FieldCodec<long long>;
template struct FieldCodec<unsigned long long>;
template struct FieldCodec<float>;
template struct FieldCodec<double>;
template struct FieldCodec<std::string>;

void FieldCodec<Vec3>::Get(const Vec3& v, json& j) { j = {v.x, v.y, v.z}; }
bool FieldCodec<Vec3>::Set(Vec3& v, const json& j) {
    // The whole array is checked before anything is assigned, so a bad third number leaves the
    // vector as it was.
    if (!CheckNumberArray(j, 3).empty()) return false;
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}

void FieldCodec<Vec2>::Get(const Vec2& v, json& j) { j = {v.x, v.y}; }
bool FieldCodec<Vec2>::Set(Vec2& v, const json& j) {
    if (!CheckNumberArray(j, 2).empty()) return false;
    v = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

void FieldCodec<Color>::Get(const Color& c, json& j) { j = {c.r, c.g, c.b, c.a}; }
bool FieldCodec<Color>::Set(Color& c, const json& j) {
    if (!CheckNumberArray(j, 3, 4).empty()) return false;
    // Alpha may be left out and is then opaque: [1, 0.5, 0] gives alpha 1.
    c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
    return true;
}

namespace detail {

// A name stands for its position in the list, so names must follow enumerators numbered from 0.
// With "Off", "Slow", "Fast", both "Slow" and 1 set 1, while "slow", 3 and 1.0 are refused. The
// lambdas hold their own copies of the names and do not depend on where f is stored.
void NameValues(FieldInfo& f, std::vector<std::string> names) {
    f.enumNames = std::move(names);
    auto byName = [names = f.enumNames](const json& j, json& number) {
        if (j.is_string())
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == j.get_ref<const std::string&>()) { number = int(i); return true; }
        if (!j.is_number_integer()) return false;
        number = j;
        return j.get<int64_t>() >= 0 && j.get<int64_t>() < int64_t(names.size());
    };
    std::string want = "a whole number from 0 to " + std::to_string(f.enumNames.size() - 1) + " or one of";
    for (auto& n : f.enumNames) want += " \"" + n + "\"";
    f.check = [byName, want](const json& j) {
        json n;
        return byName(j, n) ? std::string() : want;
    };
    // The previous setter is copied into the lambda before f.set is replaced, and receives the
    // resolved number, never the name.
    f.set = [byName, set = f.set](Component& c, const json& j) {
        json n;
        return byName(j, n) && set(c, n);
    };
}

// Wraps the existing check and setter, so a value must satisfy both the range and the codec. With
// 0 to 10 on an int field, 12 fails the range, while 2.5 passes it and is then refused by the
// codec's check.
void LimitRange(FieldInfo& f, double lo, double hi) {
    // The range is the field's own limit, so it is what a value out of it is told.
    f.check = [lo, hi, check = f.check](const json& j) {
        std::string e = CheckNumbersIn(j, lo, hi);
        return e.empty() && check ? check(j) : e;
    };
    f.set = [lo, hi, set = f.set](Component& c, const json& j) {
        return CheckNumbersIn(j, lo, hi).empty() && set(c, j);
    };
}

}  // namespace detail

}  // namespace eng
