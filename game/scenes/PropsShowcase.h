#pragma once
// The props showcase ("PropsShowcase"): a straight road high over the water with every level prop
// laid out along it, for looking at and for tests. The car starts in the carrier start light's
// cradle; the props that act on a passing car (start light, arrows, arch, dust, slide-in bridge)
// stand on the road, the rest on side bays left and right of it. A route down the road's centre
// ("ShowcaseRoute") lets a computer driver take the car from end to end.
#include "engine/base/Math.h"

namespace eng {
class Scene;
}

namespace game {

struct PropsShowcase {
    static constexpr float kRoadEndZ = 600;
    static constexpr float kWaterHeight = -25;
    static constexpr float kBayX = 16;  // the side bays' centre lines, either side of the road

    static void Build(eng::Scene& scene);
};

}  // namespace game
