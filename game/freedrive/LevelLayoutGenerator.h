#pragma once
// Lays the endless road: a first run of `chunksToSpawn` chunks when it starts, then one chunk at
// the far end each time the car leaves a chunk (TriggerExit reports it). Each chunk is a variant
// of a kind from the catalogue whose entry side matches the exit side of the chunk before it,
// placed unturned one chunk-size further on. Chunks switched off behind the car go back to a pool
// and are reused ahead, so the scene stays the same size however far the car drives.
//
// Where the catalogue has no kind entering from the side needed, or a kind has no variant, the
// generator says so once and lays the straight of that entry side from `fallbackStraights`: the
// road never stops.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/freedrive/ChunkPool.h"
#include "game/freedrive/LevelChunkData.h"

namespace game {

class LevelLayoutGenerator : public eng::Component {
public:
    std::vector<LevelChunkDataPtr> levelChunkData;  // the catalogue
    LevelChunkDataPtr firstChunk;     // the kind of the chunk already in the scene
    LevelChunkDataPtr previousChunk;  // the kind of the last chunk placed
    eng::Vec3 spawnOrigin{0};         // added to every placement; moved by UpdateSpawnOrigin
    eng::Vec3 spawnPosition{0};       // the last chunk's position, relative to spawnOrigin
    int chunksToSpawn = 10;

    // One straight per entry side (indexed by Direction), laid when nothing else fits.
    std::array<LevelChunkDataPtr, 4> fallbackStraights;
    // The chunk of kind `firstChunk` standing in the scene; shown again when the road restarts.
    eng::Ref<eng::GameObject> firstChunkObject;

    // A chunk has been placed (after the catalogue pick, with its kind).
    eng::Signal<eng::GameObject&, const LevelChunkData&> OnChunkPlaced;
    // The road has been cleared and is about to be laid again from the first chunk.
    eng::Signal<> OnRoadRestarted;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    LevelChunkDataPtr PickNextChunk();
    void PickAndSpawnChunk();
    void UpdateSpawnOrigin(const eng::Vec3& originDelta);
    // Takes every laid chunk back and lays the road again from the first chunk, as at the start.
    void RestartRoad();

    // The move of spawnPosition after a chunk of `kind`, and the side the next chunk enters from.
    static eng::Vec3 StepAfter(const LevelChunkData* kind);
    static LevelChunkData::Direction RequiredEntry(const LevelChunkData* kind);

    struct LaidChunk {
        eng::Ref<eng::GameObject> chunk;
        const eng::GameObject* variant;
        LevelChunkDataPtr kind;
    };
    // The chunks placed and not yet switched off, in placement order.
    const std::vector<LaidChunk>& LiveChunks() const { return live_; }
    long long ChunksLaid() const { return laid_; }
    const ChunkPool& Pool() const { return pool_; }

    static void Describe(eng::ClassInfo<LevelLayoutGenerator>& c);

private:
    void ReturnSwitchedOff();
    LevelChunkDataPtr Fallback(LevelChunkData::Direction entry, const std::string& why);
    void SayOnce(const std::string& message);

    int subscription_ = 0;
    bool started_ = false;
    eng::Vec3 startSpawnPosition_{0};
    ChunkPool pool_;
    std::vector<LaidChunk> live_;
    long long laid_ = 0;
    std::set<std::string> said_;
};

}  // namespace game
