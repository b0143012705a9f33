#pragma once
// Lays the on-screen driving controls out for the window's shape: in a wide or a 4:3 window the
// pedals sit in the bottom-right corner beside the steering arrows (or wheel); in a portrait
// window, too narrow for one row, the pedal cluster moves up a row above them, so no control
// covers another.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
}

namespace game {

class ControlsLayout : public eng::Component {
public:
    std::vector<eng::Ref<eng::RectTransform>> pedals;  // the right-hand cluster
    float portraitLift = 230;                           // canvas units the cluster rises in portrait
    // Read-outs of the bottom middle (speedometer, gauges), which rise above the cluster.
    std::vector<eng::Ref<eng::RectTransform>> readouts;
    float readoutLift = 520;

    bool Portrait() const { return portrait_; }

    void OnLateUpdate() override;

private:
    std::vector<eng::Vec2> base_, readoutBase_;
    bool portrait_ = false;
};

}  // namespace game
