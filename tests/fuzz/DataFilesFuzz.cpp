// Fuzzes the readers of content/ beside the level loader: the same bytes are read as the garage
// palettes, the free-drive map, the free-drive chunk catalogue and a race level's race block
// (the level chosen by the first byte). A refusal must say why; what is accepted must lie inside
// the documented ranges, since the garage, the road generator and the race use it unchecked.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "game/freedrive/ChunkCatalog.h"
#include "game/freedrive/FreeDriveMap.h"
#include "game/garage/GaragePalettes.h"
#include "game/race/RaceFile.h"
#include "game/scenes/FreeDriveBuild.h"
#include "game/state/DataReader.h"

using namespace game;

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

bool Finite(const eng::Vec3& v, double limit) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(v[i]) || std::fabs(v[i]) > limit) return false;
    return true;
}

void Palettes(const std::string& text) {
    GaragePalettes p;
    std::string error;
    if (!GaragePalettes::Parse(text, "fuzz.json", p, error)) return Check(!error.empty());
    for (const auto* list : {&p.body, &p.rim, &p.smoke, &p.glass}) {
        Check(list->size() >= GaragePalettes::kMinEntries && list->size() <= GaragePalettes::kMaxEntries);
        for (const eng::Color& c : *list)
            for (float x : {c.r, c.g, c.b, c.a}) Check(std::isfinite(x) && x >= 0 && x <= 1);
    }
    Check(p.lerpTime > 0 && p.lerpTime <= GaragePalettes::kMaxLerpTime && std::isfinite(p.wheelSpeed));
}

void FreeDrive(const std::string& text) {
    FreeDriveMap map;
    ChunkCatalog cat;
    std::string error;
    const bool haveMap = FreeDriveMap::Parse(text, "fuzz.json", map, error);
    Check(haveMap || !error.empty());
    if (haveMap) {
        Check(Finite(map.spawnPosition, DataReader::kMaxCoordinate) && Finite(map.spawnRotation, DataReader::kMaxAngle));
        Check(map.objects.size() <= FreeDriveMap::kMaxObjects && map.route.size() >= 2);
        for (const RoutePoint& r : map.route) Check(r.speed > 0 && r.speed <= FreeDriveMap::kMaxSpeed);
    }
    error.clear();
    const bool haveCatalog = ChunkCatalog::Parse(text, "fuzz.json", cat, error);
    Check(haveCatalog || !error.empty());
    if (haveCatalog) {
        Check(cat.chunksToSpawn >= 1 && cat.chunksToSpawn <= ChunkCatalog::kMaxChunksToSpawn);
        for (const ChunkKindEntry& k : cat.kinds) Check(k.size.x > 0 && k.size.y > 0 && std::isfinite(k.size.x * k.size.y));
    }
    if (haveMap && haveCatalog) (void)ValidateFreeDrive(cat, map, error);
}

void Race(const std::string& text, int level) {
    RaceFile rf;
    std::string error;
    if (!RaceFile::Parse(text, "fuzz.json", level, rf, error)) return Check(!error.empty());
    Check(Finite(rf.player.position, DataReader::kMaxCoordinate) && Finite(rf.introCamera, DataReader::kMaxCoordinate));
    Check(rf.opponents.size() <= RaceFile::kMaxOpponents);
    for (const RacePose& p : rf.opponents) Check(Finite(p.position, DataReader::kMaxCoordinate));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsoleLevel(static_cast<eng::LogLevel>(4));  // rejected files log by design
    new eng::Engine();  // the chunk templates live in its template holder
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    Palettes(text);
    FreeDrive(text);
    Race(text, 40 + data[0] % 10);
    return 0;
}
