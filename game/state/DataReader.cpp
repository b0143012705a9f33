/*
 * Turns text from a data file into checked values, one JSON value at a time. ReadFile fetches the
 * text, Document parses it into an object, and the other checks each take a value with the field
 * name to show in a message. A failed check leaves its message in the caller's error string, so a
 * loader can stop at the first false. The reader holds the path and error strings by reference, so
 * both must outlive it.
 */
#include "game/state/DataReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "engine/base/BoundedJson.h"
#include "engine/base/SafeFile.h"
#include "engine/scene/FieldCodec.h"

namespace game {

using nlohmann::json;

namespace {

std::string Num(double v) { return eng::FormatFieldNumber(v); }

// A JSON number's value when it is finite and inside [lo, hi]: integers are compared as the
// integers they are, so 2^64 never wraps into range.
bool InRange(const json& j, double lo, double hi, double& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // NaN compares false with both bounds, so without the isfinite test it would pass as in range.
    if (!std::isfinite(d) || d < lo || d > hi) return false;
    out = d;
    return true;
}

}  // namespace

namespace {
std::mutex& ReadsMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, int>& Reads() {
    static std::map<std::string, int> reads;
    return reads;
}
}  // namespace

bool DataReader::ReadFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error) {
    {
        // The lock covers only the count, so a slow disk read never holds up other threads. The
        // count rises before the read, so failed reads are counted too.
        std::lock_guard lock(ReadsMutex());
        ++Reads()[path];
    }
    return eng::SafeFile::Read(path, maxBytes, text, error);
}

int DataReader::TimesRead(const std::string& path) {
    std::lock_guard lock(ReadsMutex());
    // Looked up with find, since operator[] would add an entry for each path merely asked about.
    auto it = Reads().find(path);
    return it == Reads().end() ? 0 : it->second;
}

// Returns false in every case, so a check can report and leave in one statement. A later failure
// overwrites the earlier message.
bool DataReader::Fail(const std::string& field, const std::string& expected) {
    error_ = path_ + ": " + field + ": expected " + expected;
    return false;
}

bool DataReader::Document(const std::string& text, size_t maxBytes, json& out, int maxDepth) {
    if (text.size() > maxBytes) return Fail("(file)", "at most " + std::to_string(maxBytes) + " bytes");
    eng::BoundedJson::Failure failure;
    if (!eng::BoundedJson::Parse(text, maxDepth, out, failure)) {
        // For a syntax error the place is a position in the text and goes last, after "at"; for
        // other failures it goes first, where the other messages put their field name.
        if (failure.where.empty() || failure.what.rfind("not valid JSON", 0) == 0)
            error_ = path_ + ": " + failure.what + (failure.where.empty() ? "" : " at " + failure.where);
        else
            error_ = path_ + ": " + failure.where + ": " + failure.what;
        return false;
    }
    return out.is_object() || Fail("(top level)", "an object");
}

bool DataReader::Number(const json& j, const std::string& field, float& out, double lo, double hi) {
    if (!j.is_number()) return Fail(field, "a number");
    double d;
    if (!InRange(j, lo, hi, d)) return Fail(field, "a number from " + Num(lo) + " to " + Num(hi));
    out = float(d);
    return true;
}

// A number written as 3.0 is refused, because the parser keeps it as floating point.
bool DataReader::Int(const json& j, const std::string& field, int& out, int lo, int hi) {
    const std::string want = "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    if (!j.is_number_integer()) return Fail(field, want);
    bool ok;
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        // A negative hi is ruled out first, since casting it to uint64_t would give a huge bound.
        // Comparing in 64 bits matters: with hi 10, 4294967301 is refused, though narrowed to int
        // it would become 5.
        ok = hi >= 0 && u <= uint64_t(hi) && int64_t(u) >= lo;
    } else {
        const int64_t v = j.get<int64_t>();
        ok = v >= lo && v <= hi;
    }
    if (!ok) return Fail(field, want);
    out = int(j.get<int64_t>());
    return true;
}

bool DataReader::Name(const json& j, const std::string& field, std::string& out, const std::string& what) {
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) return Fail(field, what);
    if (j.get_ref<const std::string&>().size() > kMaxNameLength)
        return Fail(field, what + " of at most " + std::to_string(kMaxNameLength) + " characters");
    out = j.get<std::string>();
    return true;
}

bool DataReader::Numbers(const json& j, const std::string& field, float* out, size_t n, double lo, double hi) {
    const std::string count = "an array of " + std::to_string(n) + " numbers";
    if (!j.is_array() || j.size() != n) return Fail(field, count);
    // Values gather here and are copied out only after the last one passes, so [1, 2, "x"] leaves
    // the caller's numbers as they were.
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return Fail(field, count);
        double d;
        if (!InRange(j[i], lo, hi, d)) return Fail(field, count + " from " + Num(lo) + " to " + Num(hi));
        v[i] = float(d);
    }
    std::copy(v.begin(), v.end(), out);
    return true;
}

bool DataReader::Vec3(const json& j, const std::string& field, eng::Vec3& out, double lo, double hi) {
    // Numbers writes through a pointer to the first component, which relies on the three floats
    // lying side by side.
    return Numbers(j, field, &out[0], 3, lo, hi);
}

bool DataReader::Vec2(const json& j, const std::string& field, eng::Vec2& out, double lo, double hi) {
    return Numbers(j, field, &out[0], 2, lo, hi);
}

bool DataReader::Scale(const json& j, const std::string& field, eng::Vec3& out) {
    eng::Vec3 v;
    if (!Vec3(j, field, v, -kMaxScale, kMaxScale)) return false;
    // Vec3 has already bounded the upper size, so only sizes near zero remain to be refused: -0.5
    // passes, 0 and 0.0005 do not.
    for (int i = 0; i < 3; ++i)
        if (std::abs(v[i]) < kMinScale)
            return Fail(field, "an array of 3 numbers each of size " + Num(kMinScale) + " to " + Num(kMaxScale) +
                                   " (negative mirrors)");
    out = v;
    return true;
}

// Checks the array and its length only; the entries are left to the caller. With least at 0 or 1
// the message leaves out the "at least" part.
bool DataReader::List(const json& j, const std::string& field, size_t least, size_t most, const std::string& what) {
    if (!j.is_array() || j.size() < least)
        return Fail(field, "an array of " + (least > 1 ? "at least " + std::to_string(least) + " " : std::string()) + what);
    if (j.size() > most) return Fail(field, "at most " + std::to_string(most) + " " + what);
    return true;
}

// The pointer leads into obj itself, so it holds only while obj lives and that member stays in
// place. A member whose value is null counts as present.
const json* DataReader::Required(const json& obj, const char* key, const std::string& field, const std::string& expected) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        Fail(field, expected);
        return nullptr;
    }
    return &*it;
}

}  // namespace game
