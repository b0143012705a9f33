#pragma once
// The endless road's catalogue as stored in content/freedrive/chunks.json
// (docs/freedrive-format.md): the chunk kinds with their sides, sizes and variants by template
// name, the straights laid when nothing fits, how many chunks lie ahead and the switch-off delay.
#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/freedrive/LevelChunkData.h"

namespace game {

struct ChunkKindEntry {
    std::string name;
    LevelChunkData::Direction entry = LevelChunkData::Direction::South;
    LevelChunkData::Direction exit = LevelChunkData::Direction::North;
    eng::Vec2 size{10, 10};
    std::vector<std::string> variants;  // template names
};

struct ChunkCatalog {
    // Limits on the file (docs/data-limits.md).
    static constexpr size_t kMaxFileBytes = 1u << 20;
    static constexpr int kMaxChunksToSpawn = 100;
    static constexpr double kMaxExitDelay = 3600;  // seconds
    static constexpr size_t kMaxKinds = 256;
    static constexpr size_t kMaxVariants = 64;     // per kind
    static constexpr double kMaxChunkSize = 10000;  // metres, either side

    std::string path;
    int chunksToSpawn = 10;
    float exitDelay = 5;  // seconds from leaving a chunk to switching it off
    std::vector<ChunkKindEntry> kinds;
    // By entry side (Direction as index): the straight laid when no kind fits; empty for none.
    std::array<std::string, 4> fallback;

    const ChunkKindEntry* Find(const std::string& name) const;

    // Reads and checks a file: false with one message naming the file, the field and what was
    // expected. Every side some kind exits to needs a fallback straight entering from the
    // opposite side, so the road can always go on.
    static bool Load(const std::string& path, ChunkCatalog& out, std::string& error);
    static bool Parse(const std::string& text, const std::string& path, ChunkCatalog& out, std::string& error);
    static std::string DefaultPath();
};

}  // namespace game
