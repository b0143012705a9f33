#pragma once
// Hands the player's car to the route-following computer driver: it drives the level's route with
// the same inputs a player has (gas, brake, steering, nitro), for automatic play and checks.
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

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
    bool engaged_ = false;
    void Engage();
};
