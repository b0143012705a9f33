/*
 * Turns a byte vector into a type name, a record version and a map of typed fields, all inside the
 * constructor. Size, magic and checksum are checked on the raw bytes first; then a cursor walks
 * the part between magic and checksum in layout order. A violation throws, so an object that
 * exists holds a fully parsed record, and the getters only look things up in the map.
 */
#include "engine/systems/storage/BinaryReader.h"

#include <cstring>

#include "engine/systems/storage/BinaryFormat.h"

namespace eng {

namespace {

// Bounds-checked cursor over the record's bytes.
class Cursor {
public:
    Cursor(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    // Each read calls this before touching memory. It compares with the bytes left instead of
    // computing p_ + n, which could run past the buffer for a huge length such as 0xFFFFFFFF.
    void Need(size_t n, const char* what) const {
        if (static_cast<size_t>(end_ - p_) < n) throw SerializationError(std::string("cut off in ") + what);
    }
    uint8_t U8(const char* what) {
        Need(1, what);
        return *p_++;
    }
    uint16_t U16(const char* what) {
        Need(2, what);
        uint16_t v = static_cast<uint16_t>(p_[0] | (p_[1] << 8));
        p_ += 2;
        return v;
    }
    uint32_t U32(const char* what) {
        Need(4, what);
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p_[i]) << (8 * i);
        p_ += 4;
        return v;
    }
    std::string Bytes(size_t n, const char* what) {
        Need(n, what);
        std::string s(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return s;
    }
    bool AtEnd() const { return p_ == end_; }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

}  // namespace

BinaryReader::BinaryReader(const std::vector<uint8_t>& bytes) {
    // The smallest record is 16 bytes: magic, format version, type name length, record version,
    // field count and checksum, with no name and no fields. This also keeps the subtractions below
    // from wrapping.
    if (bytes.size() < 4 + 2 + 2 + 2 + 2 + 4) throw SerializationError("too short to be a record");
    if (std::memcmp(bytes.data(), binary::kMagic, 4) != 0) throw SerializationError("not a record (bad magic)");
    size_t body = bytes.size() - 4;
    uint32_t stored = 0;
    for (int i = 0; i < 4; ++i) stored |= static_cast<uint32_t>(bytes[body + i]) << (8 * i);
    if (binary::Crc32(bytes.data(), body) != stored) throw SerializationError("checksum mismatch (damaged or cut off)");

    Cursor c(bytes.data() + 4, body - 4);
    uint16_t format = c.U16("format version");
    if (format != binary::kFormatVersion)
        throw SerializationError("format version " + std::to_string(format) + " is not supported");
    // The inner call runs first, so the length is consumed before the bytes it counts.
    type_ = c.Bytes(c.U16("type name"), "type name");
    version_ = c.U16("record version");
    uint16_t count = c.U16("field count");
    for (uint16_t i = 0; i < count; ++i) {
        std::string name = c.Bytes(c.U8("field name"), "field name");
        if (name.empty()) throw SerializationError("field with an empty name");
        Value v;
        switch (static_cast<binary::FieldKind>(c.U8("field kind"))) {
            case binary::FieldKind::Int: v = static_cast<int32_t>(c.U32("int field")); break;
            case binary::FieldKind::Float: {
                uint32_t bits = c.U32("float field");
                float f;
                // Copies the bit pattern; a cast would convert the number, turning 0x3F800000 into
                // 1065353216 instead of 1.0.
                std::memcpy(&f, &bits, 4);
                v = f;
                break;
            }
            case binary::FieldKind::Bool: {
                uint8_t b = c.U8("bool field");
                if (b > 1) throw SerializationError("bool field \"" + name + "\" holds " + std::to_string(b));
                v = b == 1;
                break;
            }
            case binary::FieldKind::String: v = c.Bytes(c.U32("string length"), "string field"); break;
            default: throw SerializationError("field \"" + name + "\" has an unknown kind");
        }
        // emplace leaves an existing entry alone and returns false, which is how a repeated name
        // is noticed.
        if (!fields_.emplace(name, std::move(v)).second)
            throw SerializationError("field \"" + name + "\" appears twice");
    }
    if (!c.AtEnd()) throw SerializationError("unexpected bytes after the last field");
}

template <class T>
T BinaryReader::Get(const std::string& name, const T& def, const char* kind) const {
    auto it = fields_.find(name);
    if (it == fields_.end()) return def;
    // get_if gives null when the variant holds another type, so nothing is converted: an int field
    // asked for as a float throws.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    throw SerializationError("field \"" + name + "\" is not " + kind);
}

int32_t BinaryReader::Int(const std::string& name, int32_t def) const { return Get<int32_t>(name, def, "an int"); }
float BinaryReader::Float(const std::string& name, float def) const { return Get<float>(name, def, "a float"); }
bool BinaryReader::Bool(const std::string& name, bool def) const { return Get<bool>(name, def, "a bool"); }
std::string BinaryReader::String(const std::string& name, const std::string& def) const {
    return Get<std::string>(name, def, "a string");
}

}  // namespace eng
