#pragma once
// The free-drive map as stored in content/freedrive/map.json (docs/freedrive-format.md): the
// water height, the one spawn point, the map's objects by template name with their poses, the
// first chunk of the endless road (where its on-ramp ends), and the autopilot's route from the
// spawn point to that chunk. Coordinates are world metres.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/stunt/LevelFile.h"

namespace game {

struct FreeDriveMap {
    // Limits on the file (docs/data-limits.md); positions, angles and scales as in a level file.
    static constexpr size_t kMaxFileBytes = 4u << 20;
    static constexpr size_t kMaxObjects = 5000;
    static constexpr size_t kMaxRoutePoints = 5000;
    static constexpr double kMaxSpeed = 1000;  // km/h, a route point's target speed

    std::string path;
    float waterHeight = 0;
    eng::Vec3 spawnPosition{0};
    eng::Vec3 spawnRotation{0};
    std::vector<LevelPlacement> objects;  // template, position, rotation, scale (fields unused)
    std::string firstChunkKind;           // a kind of the chunk catalogue
    std::string firstChunkVariant;        // one of its variants; empty for its first
    eng::Vec3 firstChunkPosition{0};
    std::vector<RoutePoint> route;

    static bool Load(const std::string& path, FreeDriveMap& out, std::string& error);
    static bool Parse(const std::string& text, const std::string& path, FreeDriveMap& out, std::string& error);
    static std::string DefaultPath();
};

}  // namespace game
