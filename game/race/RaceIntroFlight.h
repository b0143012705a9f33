#pragma once
// The intro camera's flight before the countdown: from where the race's cutscene position puts
// the camera, it glides down behind the starting grid looking at the player's car; at the end
// (or when the skip button cuts it short) the countdown starts.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class RaceIntroFlight : public eng::Component {
public:
    float duration = 3.0f;                    // s of scaled time
    eng::Vec3 endOffset{0, 4.5f, -11};        // where it ends, in the player car's frame
    bool finished = false;

    void OnEnable() override;
    void OnUpdate() override;
    // The skip button: the flight ends now.
    void SkipCutscene();

    static void Describe(eng::ClassInfo<RaceIntroFlight>& c);

private:
    void End();
    eng::Vec3 from_{0};
    float t_ = 0;
};

}  // namespace game
