#pragma once
// On the player's car in a level: when it first runs it puts on the look chosen in the customizing
// garage — the body paint and skin, the rim set and the tyre-smoke colour — so the car driven is
// the car styled. (The spoiler has SpoilerActi; rim and glass colours live in shared materials.)
#include "engine/scene/Component.h"

namespace game {

class GarageLook : public eng::Component {
public:
    int car = 0;  // the roster index, for the car's own skins

    void OnStart() override;

    static void Describe(eng::ClassInfo<GarageLook>& c);
};

}  // namespace game
