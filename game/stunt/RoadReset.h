#pragma once
// Puts a stuck car back on the road where it stands, so it can drive on: on the course's line
// level with the car (the route the course was laid along), upright, facing along the line and
// at rest (off the line on open ground, righted where it stands). Where that spot has no road under it (a jump's gap, a collapsed bridge, a platform
// that has moved away) the nearest spot behind it that has is taken. The line comes from the
// scene: a stunt level's route, a race's waypoints, or free drive's road as it is laid.
#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class RoadReset : public eng::Component {
public:
    // The road's line in world space, in driving order; read at every reset (the road may move).
    std::function<std::vector<eng::Vec3>()> line;
    float searchBack = 120;  // metres back along the line at most to find road under the spot
    // A car further than this from the line stands on open ground (free drive's islands): it is
    // righted where it is, turned toward the road, when there is ground under it.
    float farFromLine = 25;

    // Places `car` (a car's root object with its body) on the road; false, with the car untouched,
    // when there is no line or no road under it within reach.
    bool Place(eng::GameObject& car) const;

    // Where on the line a car at `position` is put, and which way it then faces (on the ground
    // plane); false when no spot has road under it.
    bool FindSpot(const eng::Vec3& position, eng::Vec3& spot, eng::Vec3& heading, const eng::GameObject* ignore) const;
};

}  // namespace game
