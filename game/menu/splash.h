#pragma once
// splash: the first scene of the build waits on its title card, then moves on to the scene at
// build position 1 (the loading screen that leads to the main menu). A key press, a click or a
// tap moves on at once.
#include "engine/scene/Component.h"

namespace game {

class splash : public eng::Component {
public:
    static constexpr float kSeconds = 5.0f;  // game time on the splash

    void OnStart() override { StartSequence(StartGame()); }
    void OnUpdate() override;

private:
    eng::Sequence StartGame();
    void Leave();
    bool leaving_ = false;
};

}  // namespace game
