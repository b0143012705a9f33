#pragma once
// On every computer car in a race: how fast its driver aims, as a share of the route's speeds.
// The car's own skill (its driver's speed factor when it was spawned) times the race's pace, times
// a light catch-up: a car behind the player pushes a little harder, a car well ahead eases off a
// little. Only the speeds the driver aims for change; the car keeps its engine, grip and top
// speed, so no car ever goes faster than its physics lets it.
#include "engine/scene/Component.h"

namespace vk {
class WaypointContainer;
}

namespace game {

class RacePace : public eng::Component {
public:
    // The most a car behind the player adds to its pace, reached this far behind (metres).
    static constexpr float kPushMax = 0.05f;
    static constexpr float kPushAt = 60.0f;
    // The most a car ahead of the player takes off its pace, reached this far ahead (metres).
    static constexpr float kEaseMax = 0.05f;
    static constexpr float kEaseAt = 90.0f;

    float skill = 1;       // the driver's own factor, taken when the car is set up
    float racePace = 1;    // the race's pace for its computer drivers
    float catchUp = 1;     // the catch-up factor now (1: none)

    // The catch-up factor for a car `gap` metres behind the player (below 0: ahead of it).
    static float CatchUp(float gap);
    // Metres along `route` of a position, searching the legs around waypoint `hint`.
    static float Progress(const vk::WaypointContainer& route, const eng::Vec3& position, int hint);

    void OnUpdate() override;

    static void Describe(eng::ClassInfo<RacePace>& c);
};

}  // namespace game
