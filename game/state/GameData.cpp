/*
 * Converts GameData to and from a named-field record; both functions must use the same field
 * names.
 */
#include "game/state/GameData.h"

#include "engine/systems/storage/BinaryReader.h"
#include "engine/systems/storage/BinaryWriter.h"

namespace game {

std::vector<uint8_t> GameData::Serialize() const {
    return eng::BinaryWriter(kTypeName, kVersion)
        .Int("is1st", is1st)
        .Int("PlayerAge", PlayerAge)
        .Int("PlayerLevel", PlayerLevel)
        .Finish();
}

GameData GameData::FromRecord(const eng::BinaryReader& r) {
    GameData d;
    // The freshly built d supplies each fallback, so defaults stay defined only in the struct.
    d.is1st = r.Int("is1st", d.is1st);
    d.PlayerAge = r.Int("PlayerAge", d.PlayerAge);
    d.PlayerLevel = r.Int("PlayerLevel", d.PlayerLevel);
    return d;
}

}  // namespace game
