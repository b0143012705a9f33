/*
 * Collects fields as encoded bytes in `fields_` while `count_` tracks how many there are, and
 * assembles the record only in Finish. Each typed method calls Name for the length, name and kind,
 * then appends its value, so the order of calls is the order in the file. Finish works on its own
 * buffer, so fields can still be added afterwards and it can be called again.
 */
#include "engine/systems/storage/BinaryWriter.h"

#include <cstring>
#include <stdexcept>

#include "engine/systems/storage/BinaryFormat.h"

namespace eng {

namespace {

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

BinaryWriter::BinaryWriter(const std::string& typeName, uint16_t recordVersion)
    : type_(typeName), version_(recordVersion) {
    if (type_.size() > 0xFFFF) throw std::length_error("BinaryWriter: type name too long");
}

void BinaryWriter::U32(uint32_t v) { PutU32(fields_, v); }

void BinaryWriter::Name(const std::string& name, uint8_t kind) {
    // Both checks come before the first change, so a refused field leaves the writer as it was.
    if (name.empty() || name.size() > 0xFF) throw std::length_error("BinaryWriter: field name must be 1-255 bytes");
    if (count_ == 0xFFFF) throw std::length_error("BinaryWriter: too many fields");
    ++count_;
    U8(static_cast<uint8_t>(name.size()));
    fields_.insert(fields_.end(), name.begin(), name.end());
    U8(kind);
}

BinaryWriter& BinaryWriter::Int(const std::string& name, int32_t v) {
    Name(name, static_cast<uint8_t>(binary::FieldKind::Int));
    // The cast keeps the bits: -1 is stored as FF FF FF FF and the reader casts it back.
    U32(static_cast<uint32_t>(v));
    return *this;
}

BinaryWriter& BinaryWriter::Float(const std::string& name, float v) {
    Name(name, static_cast<uint8_t>(binary::FieldKind::Float));
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    U32(bits);
    return *this;
}

BinaryWriter& BinaryWriter::Bool(const std::string& name, bool v) {
    Name(name, static_cast<uint8_t>(binary::FieldKind::Bool));
    U8(v ? 1 : 0);
    return *this;
}

BinaryWriter& BinaryWriter::String(const std::string& name, const std::string& v) {
    // Checked before Name, which would otherwise leave a field header without a value.
    if (v.size() > 0xFFFFFFFFu) throw std::length_error("BinaryWriter: string too long");
    Name(name, static_cast<uint8_t>(binary::FieldKind::String));
    U32(static_cast<uint32_t>(v.size()));
    fields_.insert(fields_.end(), v.begin(), v.end());
    return *this;
}

std::vector<uint8_t> BinaryWriter::Finish() const {
    std::vector<uint8_t> out(binary::kMagic, binary::kMagic + 4);
    PutU16(out, binary::kFormatVersion);
    PutU16(out, static_cast<uint16_t>(type_.size()));
    out.insert(out.end(), type_.begin(), type_.end());
    PutU16(out, version_);
    PutU16(out, count_);
    out.insert(out.end(), fields_.begin(), fields_.end());
    // The checksum is computed before PutU32 appends to `out`, so it covers everything but itself.
    PutU32(out, binary::Crc32(out.data(), out.size()));
    return out;
}

}  // namespace eng
