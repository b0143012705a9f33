/*
 * Checks JSON values for type and shape before copying them out, and writes one message into the
 * caller's error string on a mismatch. Each reader returns false on failure, so callers can stop
 * at the first problem. The path and error strings are held by reference and must outlive the
 * reader.
 */
#include "game/freedrive/DataReader.h"

#include <fstream>
#include <sstream>

namespace game {

using nlohmann::json;

// The constant false lets a caller report and leave in one return statement.
bool DataReader::Fail(const std::string& field, const std::string& expected) {
    error_ = path_ + ": " + field + ": expected " + expected;
    return false;
}

bool DataReader::Document(const std::string& text, json& out) {
    try {
        out = json::parse(text);
    } catch (const json::parse_error& e) {
        error_ = path_ + ": not valid JSON (" + e.what() + ")";
        return false;
    }
    return out.is_object() || Fail("(top level)", "an object");
}

bool DataReader::Number(const json& j, const std::string& field, float& out) {
    if (!j.is_number()) return Fail(field, "a number");
    out = j.get<float>();
    return true;
}

bool DataReader::Int(const json& j, const std::string& field, int& out) {
    // A number written as 10.0 is parsed as floating point and is rejected, like 10.5.
    if (!j.is_number_integer()) return Fail(field, "a whole number");
    out = j.get<int>();
    return true;
}

bool DataReader::String(const json& j, const std::string& field, std::string& out) {
    if (!j.is_string() || j.get<std::string>().empty()) return Fail(field, "a name");
    out = j.get<std::string>();
    return true;
}

bool DataReader::Vec3(const json& j, const std::string& field, eng::Vec3& out) {
    if (!j.is_array() || j.size() != 3) return Fail(field, "an array of 3 numbers");
    for (int i = 0; i < 3; ++i) {
        // Elements are copied as they pass, so after a failure out may already hold the first
        // ones; use it only on success.
        if (!j[i].is_number()) return Fail(field, "an array of 3 numbers");
        out[i] = j[i].get<float>();
    }
    return true;
}

bool DataReader::Vec2(const json& j, const std::string& field, eng::Vec2& out) {
    if (!j.is_array() || j.size() != 2) return Fail(field, "an array of 2 numbers");
    for (int i = 0; i < 2; ++i) {
        if (!j[i].is_number()) return Fail(field, "an array of 2 numbers");
        out[i] = j[i].get<float>();
    }
    return true;
}

const json* DataReader::Required(const json& obj, const char* key, const std::string& field, const std::string& expected) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        Fail(field, expected);
        return nullptr;
    }
    // Points into obj, so it is valid only while that document lives unchanged.
    return &*it;
}

bool DataReader::ReadFile(const std::string& path, std::string& text, std::string& error) {
    // Binary mode keeps the bytes as stored, without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

}  // namespace game
