#pragma once
// One point of a waypoint route, with the speed (km/h) a computer driver aims for there.
#include "engine/scene/Component.h"

namespace vk {

class Waypoint : public eng::Component {
public:
    float targetSpeed = 100;

    static void Describe(eng::ClassInfo<Waypoint>& c);
};

}  // namespace vk
