#pragma once
// The byte layout shared by BinaryWriter and BinaryReader: one record per file.
//
//   "QHSV"                      magic, 4 bytes
//   u16 format version          kFormatVersion
//   u16 + bytes                 record type name ("" = an empty record)
//   u16 record version          the writer's own schema version
//   u16 field count
//   per field: u8 + bytes name, u8 kind, value
//     Int: i32 · Float: f32 · Bool: u8 · String: u32 length + bytes
//   u32 CRC-32 of every byte before it
// All numbers little-endian. A file that breaks any of this is not a record.
#include <cstddef>
#include <cstdint>

namespace eng::binary {

inline constexpr char kMagic[4] = {'Q', 'H', 'S', 'V'};
inline constexpr uint16_t kFormatVersion = 1;

enum class FieldKind : uint8_t { Int = 1, Float = 2, Bool = 3, String = 4 };

uint32_t Crc32(const uint8_t* data, size_t size);

}  // namespace eng::binary
