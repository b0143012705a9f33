#pragma once
// Watches the player's car for the moments a player cannot drive out of: nearly still with the
// gas held for `stillSeconds` (pinned on a rail, wedged on a post), or on its side or roof for
// `tippedSeconds`. Then it shows the level's reset button, which puts the car back at the last
// checkpoint (or the start) without costing a life. A button this watch showed goes away again
// once pressed or once the car drives on; one that a reset zone revealed stays.
#include "engine/scene/Component.h"

namespace game {

class StuckWatch : public eng::Component {
public:
    eng::Ref<eng::GameObject> ResetButton;
    float stillSeconds = 2.0f;    // nearly still (below stillKmh) with the gas held
    float tippedSeconds = 1.5f;   // on a side or the roof
    float stillKmh = 3.0f;
    float tippedKmh = 8.0f;       // a tipped car slower than this has come to rest

    // How many times this level the watch showed the button.
    int Reveals() const { return reveals_; }
    bool Stuck() const { return shownByWatch_; }

    void OnUpdate() override;
    // Bound to the reset button next to the respawn.
    void OnResetPressed();

    static void Describe(eng::ClassInfo<StuckWatch>& c);

private:
    void Show(bool on);

    float still_ = 0, tipped_ = 0, driving_ = 0;
    bool shownByWatch_ = false;
    int reveals_ = 0;
};

}  // namespace game
