#pragma once
// DataReader: the one reader of the game's data files (levels and their race blocks, the
// free-drive map and chunks, the garage palettes). A file may come from a careless edit or a
// hostile download, so every read is bounded: regular files only, up to a size cap; JSON nested
// up to a depth cap; numbers finite and inside each field's range; names and lists of a bounded
// length. Every mismatch becomes one message "FILE: FIELD: expected ...", and the caller keeps
// what it had (nothing half-read is used).
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Math.h"

namespace game {

class DataReader {
public:
    // Limits shared by every data file (docs/data-limits.md lists each file's own).
    static constexpr int kMaxDepth = 16;               // nesting of arrays and objects
    static constexpr size_t kMaxNameLength = 200;      // names of templates, kinds, fields
    static constexpr double kMaxCoordinate = 100000;   // metres, any axis of any position
    static constexpr double kMaxAngle = 720;           // degrees, any Euler angle
    static constexpr double kMinScale = 0.001, kMaxScale = 1000;  // size of a scale component

    DataReader(const std::string& path, std::string& error) : path_(path), error_(error) {}

    // Reads a whole file: false with "FILE: cannot be read (...)" for what is not a regular
    // file (a folder, a pipe, a device) and "FILE: (file): expected at most N bytes" past the cap.
    static bool ReadFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error);
    // How many times this run has asked ReadFile for `path` (a scene start reads its level once).
    static int TimesRead(const std::string& path);

    bool Fail(const std::string& field, const std::string& expected);
    // The parsed document, an object; false with a message naming where the text goes wrong
    // (too long, nested too deep, a number no double holds, not JSON).
    bool Document(const std::string& text, size_t maxBytes, nlohmann::json& out, int maxDepth = kMaxDepth);

    // A finite number from lo to hi.
    bool Number(const nlohmann::json& j, const std::string& field, float& out, double lo, double hi);
    // A whole number from lo to hi, checked as the number it is before anything narrows it.
    bool Int(const nlohmann::json& j, const std::string& field, int& out, int lo, int hi);
    // A non-empty string of at most kMaxNameLength characters; `what` names it ("a template name").
    bool Name(const nlohmann::json& j, const std::string& field, std::string& out, const std::string& what = "a name");
    // An array of N finite numbers, each from lo to hi.
    bool Vec3(const nlohmann::json& j, const std::string& field, eng::Vec3& out, double lo, double hi);
    bool Vec2(const nlohmann::json& j, const std::string& field, eng::Vec2& out, double lo, double hi);
    bool Position(const nlohmann::json& j, const std::string& field, eng::Vec3& out) {
        return Vec3(j, field, out, -kMaxCoordinate, kMaxCoordinate);
    }
    bool Rotation(const nlohmann::json& j, const std::string& field, eng::Vec3& out) {
        return Vec3(j, field, out, -kMaxAngle, kMaxAngle);
    }
    // Three components each of size kMinScale to kMaxScale (a negative one mirrors).
    bool Scale(const nlohmann::json& j, const std::string& field, eng::Vec3& out);
    // An array of at least `least` and at most `most` entries; `what` names the entries.
    bool List(const nlohmann::json& j, const std::string& field, size_t least, size_t most, const std::string& what);

    // A member that must be there (else the message, and null) / may be missing (null).
    const nlohmann::json* Required(const nlohmann::json& obj, const char* key, const std::string& field,
                                   const std::string& expected);
    static const nlohmann::json* Optional(const nlohmann::json& obj, const char* key) {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }

private:
    // An array of exactly n finite numbers from lo to hi, into out[0..n) (left alone on a fault).
    bool Numbers(const nlohmann::json& j, const std::string& field, float* out, size_t n, double lo, double hi);

    const std::string& path_;
    std::string& error_;
};

}  // namespace game
