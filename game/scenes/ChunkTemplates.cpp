// The endless road's chunk variants, built once into the template holder. Every chunk is laid
// unturned, so each is drawn for its own entry and exit sides. Its pivot is the centre of its
// first 40 m cell; the road enters at the middle of that cell's entry edge and leaves at the middle
// of the far edge on its exit side, with the surface at the pivot's height at both joints (the
// generator never changes the height). Each variant carries its exit trigger and its centre line
// for the autopilot (ChunkRoute).
#include <cmath>
#include <functional>
#include <map>

#include "engine/systems/physics/MeshCollider.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/freedrive/ChunkRoute.h"
#include "game/freedrive/LevelChunkData.h"
#include "game/freedrive/TriggerExit.h"
#include "game/scenes/FreeDriveBuild.h"
#include "game/scenes/FreeDrivePieces.h"
#include "game/scenes/GamePlayBuild.h"

namespace game {

using eng::GameObject;
using eng::Material;
using eng::Vec3;
using Direction = LevelChunkData::Direction;

namespace {

constexpr float kHalf = kChunkCell / 2;
// Target speeds along the road (km/h): the driver slows further for the bends by itself.
constexpr float kStraightSpeed = 100, kBendSpeed = 50, kJumpSpeed = 85, kHillSpeed = 80, kChicaneSpeed = 65;

// Where the road meets the next chunk, in chunk space: the middle of the entry edge of the first
// cell, or the middle of the far edge on the exit side for a chunk `length` long that way.
Vec3 EntryJoint(Direction side) {
    switch (side) {
        case Direction::North: return {0, 0, kHalf};
        case Direction::East: return {kHalf, 0, 0};
        case Direction::South: return {0, 0, -kHalf};
        case Direction::West: return {-kHalf, 0, 0};
    }
    return Vec3(0);
}
Vec3 ExitJoint(Direction side, float length) {
    return EntryJoint(side) * ((length - kHalf) / kHalf);
}
Vec3 Toward(Direction side) { return glm::normalize(EntryJoint(side)); }

GameObject* NewChunk(const std::string& name) { return NewFreeDrivePiece(name); }

// The exit trigger: a slab across the road just inside the exit joint.
void AddExitTrigger(GameObject& chunk, Direction exit, float length) {
    GameObject* t = eng::SceneManager::Templates().CreateObject("TriggerExit", &chunk.transform());
    const Vec3 along = Toward(exit);
    t->transform().SetLocalPosition(ExitJoint(exit, length) - along * 1.5f + Vec3(0, 3, 0));
    const bool northSouth = exit == Direction::North || exit == Direction::South;
    AddTriggerBox(*t, Vec3(0), northSouth ? Vec3(16, 8, 3) : Vec3(3, 8, 16));
    t->AddComponent<TriggerExit>()->outward = along;
}

void AddRoute(GameObject& chunk, const Line& line, const std::function<float(float)>& speedAt) {
    auto* route = chunk.AddComponent<ChunkRoute>();
    const float total = LineLength(line);
    float d = 0, last = -1e9f;
    for (size_t i = 0; i < line.size(); ++i) {
        if (i > 0) d += glm::length(line[i] - line[i - 1]);
        // A point every 8 m or so is plenty for the driver; the ends are kept exactly.
        if (i == 0 || i + 1 == line.size() || d - last >= 8) {
            route->points.push_back({line[i], speedAt(total > 0 ? d / total : 0)});
            last = d;
        }
    }
}

// A chunk whose whole road follows one centre line.
GameObject* LineChunk(const std::string& name, const Line& line, const RoadStyle& style, Direction exit, float length,
                      float speed) {
    GameObject* c = NewChunk(name);
    AddRoadAlong(*c, line, style);
    AddExitTrigger(*c, exit, length);
    AddRoute(*c, line, [speed](float) { return speed; });
    return c;
}

GameObject* Straight(const std::string& name, Direction entry, const RoadStyle& style) {
    const Direction exit = LevelChunkData::Opposite(entry);
    return LineChunk(name, StraightLine(EntryJoint(entry), ExitJoint(exit, kChunkCell)), style, exit, kChunkCell,
                     kStraightSpeed);
}

// A quarter turn inside one cell, about the cell corner between the two joints.
GameObject* Bend(const std::string& name, Direction entry, Direction exit, const RoadStyle& style) {
    const Vec3 a = EntryJoint(entry), b = ExitJoint(exit, kChunkCell);
    return LineChunk(name, ArcLine(a + b, a, b), style, exit, kChunkCell, kBendSpeed);
}

// A straight 80 m run north whose height or side offset follows `shape` (t from 0 to 1).
GameObject* Shaped(const std::string& name, const RoadStyle& style, float speed, const std::function<Vec3(float)>& shape) {
    Line line;
    const int n = 40;
    const Vec3 a = EntryJoint(Direction::South), b = ExitJoint(Direction::North, 2 * kChunkCell);
    for (int i = 0; i <= n; ++i) {
        const float t = float(i) / n;
        line.push_back(a + (b - a) * t + shape(t));
    }
    return LineChunk(name, line, style, Direction::North, 2 * kChunkCell, speed);
}

GameObject* Climb(const std::string& name, float height, const RoadStyle& style) {
    return Shaped(name, style, kHillSpeed, [height](float t) {
        const float s = std::sin(eng::math::kPi * t);
        return Vec3(0, height * s * s, 0);
    });
}

GameObject* Chicane(const std::string& name, float offset, const RoadStyle& style) {
    return Shaped(name, style, kChicaneSpeed, [offset](float t) {
        return Vec3(offset * std::sin(2 * eng::math::kPi * t), 0, 0);
    });
}

// 80 m north: a run-up curving into a kicker, a gap over the water, then a landing ramp that
// flattens into the road to the exit. Each side is one piece of road, so a hard landing meets
// no seam where the landing ramp would end and the road begin.
GameObject* RampGap(const std::string& name, float gap, const RoadStyle& style) {
    GameObject* c = NewChunk(name);
    constexpr float kLip = 2.4f, kRampLength = 20;
    const float z0 = -kHalf, lip = 20, land = lip + gap, end = 2 * kChunkCell - kHalf;
    Line kicker = StraightLine({0, 0, z0}, {0, 0, 0});
    Line landing;
    for (int i = 1; i <= 20; ++i) {
        const float t = float(i) / 20;
        kicker.push_back({0, kLip * t * t, kRampLength * t});
    }
    for (int i = 0; i <= 20; ++i) {
        const float t = float(i) / 20;
        landing.push_back({0, kLip * (1 - t) * (1 - t), land + kRampLength * t});
    }
    const Line run = StraightLine({0, 0, land + kRampLength}, {0, 0, end});
    landing.insert(landing.end(), run.begin() + 1, run.end());
    AddRoadAlong(*c, kicker, style);
    AddRoadAlong(*c, landing, style);
    AddExitTrigger(*c, Direction::North, 2 * kChunkCell);
    const Line line = StraightLine({0, 0, z0}, {0, 0, end});
    AddRoute(*c, line, [](float t) { return t < 0.85f ? kJumpSpeed : kHillSpeed; });
    return c;
}

// 80 m north over open water: a deck between two towers, with the sides of `style`.
GameObject* Bridge(const std::string& name, const RoadStyle& style, bool truss) {
    const Line line = StraightLine(EntryJoint(Direction::South), ExitJoint(Direction::North, 2 * kChunkCell));
    GameObject* c = LineChunk(name, line, style, Direction::North, 2 * kChunkCell, kStraightSpeed);
    AddBridgeSides(*c, line, style, truss);
    return c;
}

const std::map<std::string, std::function<GameObject*()>>& Makers() {
    static const std::map<std::string, std::function<GameObject*()>> m = {
        {"Straight_Asphalt", [] { return Straight("Straight_Asphalt", Direction::South, AsphaltStyle()); }},
        {"Straight_Concrete", [] { return Straight("Straight_Concrete", Direction::South, ConcreteStyle()); }},
        {"StraightEast_Asphalt", [] { return Straight("StraightEast_Asphalt", Direction::West, AsphaltStyle()); }},
        {"StraightEast_Concrete", [] { return Straight("StraightEast_Concrete", Direction::West, ConcreteStyle()); }},
        {"StraightWest_Asphalt", [] { return Straight("StraightWest_Asphalt", Direction::East, AsphaltStyle()); }},
        {"StraightWest_Concrete", [] { return Straight("StraightWest_Concrete", Direction::East, ConcreteStyle()); }},
        {"BendRight_Asphalt", [] { return Bend("BendRight_Asphalt", Direction::South, Direction::East, AsphaltStyle()); }},
        {"BendRight_Concrete", [] { return Bend("BendRight_Concrete", Direction::South, Direction::East, ConcreteStyle()); }},
        {"BendLeft_Asphalt", [] { return Bend("BendLeft_Asphalt", Direction::South, Direction::West, AsphaltStyle()); }},
        {"BendLeft_Concrete", [] { return Bend("BendLeft_Concrete", Direction::South, Direction::West, ConcreteStyle()); }},
        {"BendEastNorth_Asphalt", [] { return Bend("BendEastNorth_Asphalt", Direction::West, Direction::North, AsphaltStyle()); }},
        {"BendEastNorth_Concrete", [] { return Bend("BendEastNorth_Concrete", Direction::West, Direction::North, ConcreteStyle()); }},
        {"BendWestNorth_Asphalt", [] { return Bend("BendWestNorth_Asphalt", Direction::East, Direction::North, AsphaltStyle()); }},
        {"BendWestNorth_Concrete", [] { return Bend("BendWestNorth_Concrete", Direction::East, Direction::North, ConcreteStyle()); }},
        {"RampGap_Short", [] { return RampGap("RampGap_Short", 8, AsphaltStyle()); }},
        {"RampGap_Long", [] { return RampGap("RampGap_Long", 12, ConcreteStyle()); }},
        {"Bridge_Planks", [] { return Bridge("Bridge_Planks", PlankStyle(), false); }},
        {"Bridge_Girder", [] { return Bridge("Bridge_Girder", GirderStyle(), true); }},
        {"Climb_Gentle", [] { return Climb("Climb_Gentle", 4, AsphaltStyle()); }},
        {"Climb_Steep", [] { return Climb("Climb_Steep", 7, ConcreteStyle()); }},
        {"Descent_Gentle", [] { return Climb("Descent_Gentle", -4, AsphaltStyle()); }},
        {"Descent_Deep", [] { return Climb("Descent_Deep", -6, ConcreteStyle()); }},
        {"Chicane_Left", [] { return Chicane("Chicane_Left", -4, AsphaltStyle()); }},
        {"Chicane_Right", [] { return Chicane("Chicane_Right", 4, ConcreteStyle()); }},
    };
    return m;
}

}  // namespace

GameObject* ChunkTemplate(const std::string& name) {
    auto it = Makers().find(name);
    if (it == Makers().end()) return nullptr;
    if (GameObject* built = FindFreeDrivePiece(name)) return built;
    return it->second();
}

const std::vector<std::string>& ChunkTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [k, v] : Makers()) n.push_back(k);
        return n;
    }();
    return names;
}

}  // namespace game
