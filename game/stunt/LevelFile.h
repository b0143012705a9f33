#pragma once
// A stunt level as stored in content/levels/level_N.json (docs/level-format.md): the objects by
// template name with their poses and field values, the water height, the player's start pose and
// the autopilot's route. Coordinates are the level's own (before the level root's 1.2 growth and
// lowering); the scene builder maps them into the world.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace game {

struct LevelPlacement {
    std::string templateName;
    eng::Vec3 position{0};
    eng::Vec3 rotation{0};  // Euler angles, degrees
    eng::Vec3 scale{1};
    // Component name → { field name → value }, applied to the copy of the template.
    nlohmann::json fields = nlohmann::json::object();
};

struct RoutePoint {
    eng::Vec3 position{0};
    float speed = 60;  // target speed there, km/h
};

struct LevelFile {
    // Limits on a level file, past which it is refused (docs/level-format.md lists them): a file
    // from a careless edit or a hostile source must not exhaust memory, the stack or the physics.
    static constexpr size_t kMaxFileBytes = 4u << 20;
    static constexpr int kMaxDepth = 16;             // nesting of arrays and objects
    static constexpr size_t kMaxObjects = 5000;
    static constexpr size_t kMaxRoutePoints = 5000;
    static constexpr size_t kMaxNameLength = 200;    // title, template, component and field names
    static constexpr double kMaxCoordinate = 100000;  // metres, any axis, any position or height
    static constexpr double kMaxAngle = 720;          // degrees, any Euler angle
    static constexpr double kMinScale = 0.001, kMaxScale = 1000;  // size of each scale component
    static constexpr double kMaxSpeed = 1000;         // km/h, a route point's target speed

    std::string path;       // where it was read from
    int index = -1;         // the level index
    std::string title;      // the course's name, shown large as the level starts (the HUD shows "Level : N")
    float waterHeight = -40;
    // The designer's difficulty (0-10, rising through each career); -1 when the file gives none.
    float difficulty = -1;
    // The course's signature set piece: its name and the route point where it begins.
    std::string signature;
    int signatureRoute = 0;
    // The look of the course: a name from the game's look table (sky variants, fog, sun, weather).
    std::string look;
    eng::Vec3 startPosition{0};
    eng::Vec3 startRotation{0};
    std::vector<LevelPlacement> objects;
    std::vector<RoutePoint> route;

    // Reads and checks a file. On a bad file returns false with one message naming the file, the
    // field and what was expected.
    static bool Load(const std::string& path, LevelFile& out, std::string& error);
    static bool Parse(const std::string& text, const std::string& path, LevelFile& out, std::string& error);
    // Parse for the text of the file at `path` (Load's second half): the index must also match
    // the number in a "level_N.json" name.
    static bool ParseFile(const std::string& text, const std::string& path, LevelFile& out, std::string& error);

    // The level files shipped with the game.
    static std::string ContentDir();
    static std::string PathFor(int index);
    static bool Exists(int index);
    static std::vector<int> AvailableIndices();
};

}  // namespace game
