#pragma once
// Lets the computer driver drive the player's car in free drive: from the spawn point along the
// map's route to the on-ramp, then along the endless road as the generator lays it. The route
// grows by each chunk's centre line as the chunk is placed and drops the points the car has left
// behind (they are moved to the front), so a drive of any length keeps a short route.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vk {
class AIDriver;
class WaypointContainer;
}  // namespace vk

namespace game {

class LevelLayoutGenerator;

class FreeDriveAutopilot : public eng::Component {
public:
    struct Point {
        eng::Vec3 position;
        float speed;  // km/h
    };
    std::vector<Point> approach;  // route from the spawn point onto the endless road, in the space of:
    eng::Ref<eng::GameObject> approachSpace;  // the map's root (it moves with the world); empty: world
    eng::Ref<LevelLayoutGenerator> generator;
    // Passed waypoints kept behind the one the driver heads for, before they are reused ahead.
    int keepBehind = 6;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The waypoints now in the route.
    int RouteLength() const;

private:
    void Engage();
    void Rebuild();
    void AddChunkRoute(eng::GameObject& chunk);
    void AddPoint(const eng::Vec3& position, float speed);

    bool engaged_ = false;
    eng::Ref<vk::WaypointContainer> route_;
    eng::Ref<vk::AIDriver> driver_;
    int placedSub_ = 0, restartSub_ = 0;
};

}  // namespace game
