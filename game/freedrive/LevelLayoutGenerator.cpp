/*
 * Extends the road one chunk at a time from where the last one ended: previousChunk gives the step
 * and the entry side, spawnPosition the place. PickNextChunk moves the position and chooses a
 * kind; PickAndSpawnChunk takes an object for it from the pool, records it and announces it. The
 * first run, a restart and each exit signal all go through PickAndSpawnChunk. Laid chunks stay in
 * live_ until OnUpdate finds them switched off and hands them back to the pool.
 */
#include "game/freedrive/LevelLayoutGenerator.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "game/freedrive/TriggerExit.h"

namespace game {

using Direction = LevelChunkData::Direction;

void LevelLayoutGenerator::OnStart() {
    // Saved before the first chunk moves spawnPosition, so that RestartRoad can begin from the
    // same place.
    startSpawnPosition_ = spawnPosition;
    started_ = true;
    previousChunk = firstChunk;
    for (int i = 0; i < chunksToSpawn; ++i) PickAndSpawnChunk();
}

void LevelLayoutGenerator::OnEnable() {
    subscription_ = TriggerExit::OnChunkExited.Connect([this] { PickAndSpawnChunk(); });
}

void LevelLayoutGenerator::OnDisable() {
    TriggerExit::OnChunkExited.Disconnect(subscription_);
    subscription_ = 0;
}

void LevelLayoutGenerator::OnUpdate() {
    // T lays a chunk by hand while building the road in the editor; on a phone a stray key
    // must not pile chunks up.
    if (eng::Platform::IsEditor() && eng::Input::GetKeyDown(eng::Key::T)) PickAndSpawnChunk();
    // Checked every frame because a chunk's trigger switches the chunk off by itself, without
    // telling the generator.
    ReturnSwitchedOff();
}

// Only the extent along the exit axis counts: a chunk of size 10 by 20 steps +10 on x when it
// leaves East and -20 on z when it leaves South. With no previous kind the step is zero.
eng::Vec3 LevelLayoutGenerator::StepAfter(const LevelChunkData* kind) {
    if (!kind) return eng::Vec3(0);
    const eng::Vec2 s = kind->chunkSize;
    switch (kind->exitDirection) {
        case Direction::North: return {0, 0, s.y};
        case Direction::East: return {s.x, 0, 0};
        case Direction::South: return {0, 0, -s.y};
        case Direction::West: return {-s.x, 0, 0};
    }
    return eng::Vec3(0);
}

Direction LevelLayoutGenerator::RequiredEntry(const LevelChunkData* kind) {
    if (!kind) return Direction::North;
    switch (kind->exitDirection) {
        case Direction::North: return Direction::South;
        case Direction::East: return Direction::West;
        case Direction::South: return Direction::North;
        case Direction::West: return Direction::East;
    }
    return Direction::North;
}

LevelChunkDataPtr LevelLayoutGenerator::PickNextChunk() {
    // Each call moves spawnPosition, so calling this just to look at the next kind would leave a
    // gap in the road.
    spawnPosition += StepAfter(previousChunk.get());
    const Direction entry = RequiredEntry(previousChunk.get());
    std::vector<LevelChunkDataPtr> fits;
    // A kind without variants can still be chosen here; PickAndSpawnChunk deals with that case.
    for (const LevelChunkDataPtr& k : levelChunkData)
        if (k && k->entryDirection == entry) fits.push_back(k);
    if (fits.empty())
        return Fallback(entry, std::string("no chunk kind enters from ") + LevelChunkData::Name(entry));
    return fits[eng::Random::Range(0, int(fits.size()))];
}

LevelChunkDataPtr LevelLayoutGenerator::Fallback(Direction entry, const std::string& why) {
    // The direction doubles as the array index, and the mask keeps it within the four slots.
    LevelChunkDataPtr straight = fallbackStraights[int(entry) & 3];
    SayOnce("LevelLayoutGenerator: " + why + "; laying " +
            (straight ? "the straight \"" + straight->name + "\"" : std::string("nothing (no straight either)")) +
            " instead");
    return straight;
}

void LevelLayoutGenerator::PickAndSpawnChunk() {
    LevelChunkDataPtr kind = PickNextChunk();
    // The replacement has the same entry side, so it still joins the chunk before it. It may
    // itself be null or have no variant, which is why the next test repeats both conditions.
    if (kind && kind->levelChunks.empty())
        kind = Fallback(kind->entryDirection, "chunk kind \"" + kind->name + "\" has no variant");
    if (!kind || kind->levelChunks.empty()) return;
    const eng::GameObject* variant = kind->levelChunks[eng::Random::Range(0, int(kind->levelChunks.size()))].Get();
    previousChunk = kind;
    if (!variant) {
        SayOnce("LevelLayoutGenerator: a variant of chunk kind \"" + kind->name + "\" no longer exists");
        return;
    }
    // spawnPosition is relative to the origin, so the world position is the sum: 1200 along z with
    // an origin of -1000 places the chunk at 200.
    eng::GameObject* chunk = pool_.Take(*variant, spawnPosition + spawnOrigin);
    // The variant is stored with the chunk because the pool needs it to take the chunk back. The
    // entry is added before the signal, so listeners already find the chunk in LiveChunks.
    live_.push_back({chunk, variant, kind});
    ++laid_;
    OnChunkPlaced.Emit(*chunk, *kind);
}

// spawnPosition stays as it is, being relative to this origin. The caller must move the laid
// chunks by the same delta, or the next one will not meet the road's end.
void LevelLayoutGenerator::UpdateSpawnOrigin(const eng::Vec3& originDelta) { spawnOrigin += originDelta; }

void LevelLayoutGenerator::RestartRoad() {
    for (LaidChunk& c : live_)
        if (c.chunk) pool_.Give(*c.chunk, *c.variant);
    live_.clear();
    if (firstChunkObject) {
        // Rearming also cancels a pending switch-off, which would otherwise hide the first chunk
        // again after the restart. Inactive children are searched too, since the chunk may already
        // be off.
        for (TriggerExit* t : firstChunkObject->GetComponentsInChildren<TriggerExit>(true)) t->Rearm();
        firstChunkObject->SetActive(true);
    }
    // Before OnStart there is no saved position, and its zero default would overwrite the
    // configured one.
    if (started_) spawnPosition = startSpawnPosition_;
    previousChunk = firstChunk;
    // Sent between clearing and laying, so a listener can drop the old road before the first new
    // chunk is announced.
    OnRoadRestarted.Emit();
    for (int i = 0; i < chunksToSpawn; ++i) PickAndSpawnChunk();
}

void LevelLayoutGenerator::ReturnSwitchedOff() {
    // The index advances only past chunks that stay, because an erase slides the next entry into
    // the current place. Erasing this way also keeps the placement order.
    for (size_t i = 0; i < live_.size();) {
        eng::GameObject* chunk = live_[i].chunk.Get();
        if (chunk && chunk->ActiveSelf()) {
            ++i;
            continue;
        }
        if (chunk) pool_.Give(*chunk, *live_[i].variant);
        live_.erase(live_.begin() + long(i));
    }
}

void LevelLayoutGenerator::SayOnce(const std::string& message) {
    // The whole text is the key: insert reports true only the first time, so a repeated message is
    // logged once while a different one still gets through.
    if (said_.insert(message).second) eng::Log::Warning(message);
}

void LevelLayoutGenerator::Describe(eng::ClassInfo<LevelLayoutGenerator>& c) {
    c.Field("spawnOrigin", &LevelLayoutGenerator::spawnOrigin)
        .Field("spawnPosition", &LevelLayoutGenerator::spawnPosition)
        .Field("chunksToSpawn", &LevelLayoutGenerator::chunksToSpawn);
    c.Property("chunksLaid", [](const LevelLayoutGenerator& g) { return int(g.ChunksLaid()); });
    c.Property("liveChunks", [](const LevelLayoutGenerator& g) { return int(g.LiveChunks().size()); });
    c.Method("PickAndSpawnChunk", &LevelLayoutGenerator::PickAndSpawnChunk)
        .Method("RestartRoad", &LevelLayoutGenerator::RestartRoad);
}

}  // namespace game
