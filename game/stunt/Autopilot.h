#pragma once
// Hands the player's car to the route-following computer driver: it drives the level's route with
// the same inputs a player has (gas, brake, steering, nitro), for automatic play and checks. When
// the car is put back on the course (a respawn) it picks the route up again from where it stands.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class Autopilot : public eng::Component {
public:
    struct Point {
        eng::Vec3 position;
        float speed;
    };
    std::vector<Point> route;  // world positions, km/h

    void OnStart() override;
    void OnUpdate() override;

private:
    static constexpr float kPressResetAfter = 3.0f;  // seconds of the reset button up
    bool engaged_ = false;
    float stuckFor_ = 0;
    eng::Vec3 lastPosition_{0};
    void Engage();
};

}  // namespace game
