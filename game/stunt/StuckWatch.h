#pragma once
// Watches the player's car for the moments a player cannot drive out of: nearly still with the
// gas held for `stillSeconds` (pinned on a rail, wedged on a post, hung on a ramp's lip), or on
// its side or roof for `tippedSeconds`. Then it shows the level's reset button; pressing it puts
// a stuck car back on the road where it stands (RoadReset), facing on, without costing a life.
// A car left stuck `recoverSeconds` longer is put back on the road by the watch itself, so no car
// stands pinned for good. A button this watch showed goes away again once pressed or once the car
// drives on; one that a reset zone revealed stays, and pressed while the car is not stuck it
// takes the car back to its last checkpoint.
#include <functional>

#include "engine/scene/Component.h"

namespace game {

class StuckWatch : public eng::Component {
public:
    eng::Ref<eng::GameObject> ResetButton;
    float stillSeconds = 2.0f;    // nearly still (below stillKmh) with the gas held
    float tippedSeconds = 1.5f;   // on a side or the roof
    float recoverSeconds = 1.5f;  // stuck this much longer: the watch resets the car itself
    float stillKmh = 3.0f;
    float tippedKmh = 8.0f;       // a tipped car slower than this has come to rest
    float liftSeconds = 1.0f;     // the gas let go this long: the car is standing, not stuck
    // The reset when the car is not stuck or no road is found under it; empty: back to the last
    // checkpoint (the level controller's respawn).
    std::function<void()> fallbackReset;

    // How many times this level the watch showed the button.
    int Reveals() const { return reveals_; }
    bool Stuck() const { return shownByWatch_; }
    // The car is stuck now (whoever showed the button).
    bool CarStuck() const { return stuckFor_ >= 0; }
    // Times the watch put a stuck car back on the road by itself.
    int Recoveries() const { return recoveries_; }

    // On the physics step, so a drive's resets fall on the same steps at any frame rate.
    void OnPhysicsStep() override;
    // Bound to the reset button.
    void OnResetPressed();

    static void Describe(eng::ClassInfo<StuckWatch>& c);

private:
    void Show(bool on);
    void Reset(bool stuck);

    float still_ = 0, tipped_ = 0, driving_ = 0, lifted_ = 0;
    float stuckFor_ = -1;  // seconds since the car was found stuck; -1 while it is not
    bool shownByWatch_ = false;
    int reveals_ = 0, recoveries_ = 0;
};

}  // namespace game
