#pragma once
// GameData: the developer save file's record (see DataManager).
#include <cstdint>
#include <vector>

namespace eng {
class BinaryReader;
}

namespace game {

struct GameData {
    int is1st = 10;
    int PlayerAge = 27;
    int PlayerLevel = 0;

    static constexpr const char* kTypeName = "GameData";
    static constexpr uint16_t kVersion = 1;

    // The record's bytes; fields are stored by name, so a later version can add fields.
    std::vector<uint8_t> Serialize() const;
    // A missing field keeps its default; a field of the wrong kind throws SerializationError.
    static GameData FromRecord(const eng::BinaryReader& r);

    bool operator==(const GameData&) const = default;
};

}  // namespace game
