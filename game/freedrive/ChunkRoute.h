#pragma once
// The centre line of a chunk's road, in the chunk's own space, with the speed a driver should
// hold along it: what the autopilot follows along the endless road. Built with the chunk's mesh
// from the same line, so the route and the road cannot drift apart.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class ChunkRoute : public eng::Component {
public:
    struct Point {
        eng::Vec3 position;  // chunk space, on the road surface
        float speed;         // km/h
    };
    std::vector<Point> points;

    // The points in world space, for the chunk where it stands now.
    std::vector<Point> WorldPoints() const;

    static void Describe(eng::ClassInfo<ChunkRoute>& c);
};

}  // namespace game
