#pragma once
// BinaryReader: reads one record written by BinaryWriter. Anything else — wrong magic, a newer
// format, a bad checksum, cut-off or trailing bytes, a field of the wrong kind — throws
// SerializationError with the reason.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/systems/storage/SerializationError.h"

namespace eng {

class BinaryReader {
public:
    explicit BinaryReader(const std::vector<uint8_t>& bytes);

    const std::string& TypeName() const { return type_; }
    uint16_t RecordVersion() const { return version_; }
    // The record of a missing object (written with an empty type name).
    bool IsEmptyRecord() const { return type_.empty(); }

    bool Has(const std::string& name) const { return fields_.count(name) != 0; }
    // A missing field reads as `def`; a field of another kind throws.
    int32_t Int(const std::string& name, int32_t def = 0) const;
    float Float(const std::string& name, float def = 0) const;
    bool Bool(const std::string& name, bool def = false) const;
    std::string String(const std::string& name, const std::string& def = "") const;

private:
    using Value = std::variant<int32_t, float, bool, std::string>;
    template <class T> T Get(const std::string& name, const T& def, const char* kind) const;

    std::string type_;
    uint16_t version_ = 0;
    std::map<std::string, Value> fields_;
};

}  // namespace eng
