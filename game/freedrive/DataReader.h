#pragma once
// Reads the fields of the free-drive data files and turns every mismatch into one message
// "FILE: FIELD: expected ...", the form every data file of the game reports in.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Math.h"

namespace game {

class DataReader {
public:
    DataReader(const std::string& path, std::string& error) : path_(path), error_(error) {}

    bool Fail(const std::string& field, const std::string& expected);
    // The parsed document, or false with a message for text that is not JSON.
    bool Document(const std::string& text, nlohmann::json& out);
    bool Number(const nlohmann::json& j, const std::string& field, float& out);
    bool Int(const nlohmann::json& j, const std::string& field, int& out);
    bool String(const nlohmann::json& j, const std::string& field, std::string& out);
    bool Vec3(const nlohmann::json& j, const std::string& field, eng::Vec3& out);
    bool Vec2(const nlohmann::json& j, const std::string& field, eng::Vec2& out);
    // A member that must be there / may be missing (then `out` keeps its value).
    const nlohmann::json* Required(const nlohmann::json& obj, const char* key, const std::string& field,
                                   const std::string& expected);
    template <class T, class F>
    bool Optional(const nlohmann::json& obj, const char* key, const std::string& field, T& out, F read) {
        auto it = obj.find(key);
        return it == obj.end() || (this->*read)(*it, field, out);
    }
    // Reads a whole file; false with a message when it cannot be read.
    static bool ReadFile(const std::string& path, std::string& text, std::string& error);

private:
    const std::string& path_;
    std::string& error_;
};

}  // namespace game
