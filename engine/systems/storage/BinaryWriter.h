#pragma once
// BinaryWriter: builds one record in the layout of BinaryFormat.h — a type name, a schema
// version and named fields. Finish() returns the bytes with their checksum.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class BinaryWriter {
public:
    // An empty type name writes an empty record (what a missing object serializes to).
    BinaryWriter(const std::string& typeName, uint16_t recordVersion);

    BinaryWriter& Int(const std::string& name, int32_t v);
    BinaryWriter& Float(const std::string& name, float v);
    BinaryWriter& Bool(const std::string& name, bool v);
    BinaryWriter& String(const std::string& name, const std::string& v);

    std::vector<uint8_t> Finish() const;

private:
    void Name(const std::string& name, uint8_t kind);
    void U8(uint8_t v) { fields_.push_back(v); }
    void U32(uint32_t v);

    std::string type_;
    uint16_t version_;
    uint16_t count_ = 0;
    std::vector<uint8_t> fields_;
};

}  // namespace eng
