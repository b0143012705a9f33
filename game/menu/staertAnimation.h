#pragma once
// Starts its object's animator after `Delay` s of game time, at playback speed `speed`: intro
// motion of interface or scenery objects that should wait a moment (the scene leaves the
// animator disabled).
#include "engine/scene/Component.h"

namespace game {

class staertAnimation : public eng::Component {
public:
    float Delay = 0;  // seconds
    float speed = 1;

    void OnStart() override { StartSequence(Begin()); }

    static void Describe(eng::ClassInfo<staertAnimation>& c);

private:
    eng::Sequence Begin();
};

}  // namespace game
