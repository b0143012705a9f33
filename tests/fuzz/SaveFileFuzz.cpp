// Fuzzes the developer save file's reader: any bytes are a GameData record or a
// SerializationError, never a crash. Half the inputs get a correct checksum, so the fuzzer
// reaches past the CRC into the fields.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/systems/storage/BinaryFormat.h"
#include "engine/systems/storage/BinaryReader.h"
#include "game/state/GameData.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    std::vector<uint8_t> bytes(data + 1, data + size);
    if ((data[0] & 1) && bytes.size() >= 4) {
        const uint32_t crc = eng::binary::Crc32(bytes.data(), bytes.size() - 4);
        for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = uint8_t(crc >> (8 * i));
    }
    try {
        eng::BinaryReader reader(bytes);
        if (!reader.IsEmptyRecord() && reader.TypeName() == GameData::kTypeName) (void)GameData::FromRecord(reader);
    } catch (const eng::SerializationError&) {
    }
    return 0;
}
