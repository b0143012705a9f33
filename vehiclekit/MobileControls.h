#pragma once
// The on-screen driving controls. Two layouts: touch buttons (steer left, steer right, gas, brake,
// nitro, handbrake) and a steering wheel (a wheel dragged around its centre, with its own nitro
// button). The layout follows ControlSettings' scheme. Every button has a "responds" flag; a
// button that does not respond ignores presses and is drawn greyed out. Mouse and fingers work at
// once: each pointer presses what it went down on.
#include <array>

#include "engine/scene/Component.h"
#include "vehiclekit/DriveInputs.h"

namespace vk {

class ControlButton;
class SteeringWheel;

class MobileControls : public eng::Component {
public:
    eng::Ref<ControlButton> leftButton, rightButton, gasButton, brakeButton, nitroButton,
        handbrakeButton;
    eng::Ref<SteeringWheel> steeringWheel;
    eng::Ref<ControlButton> wheelNitroButton;
    eng::Ref<eng::GameObject> buttonsLayout;  // shown for the touch-button scheme
    eng::Ref<eng::GameObject> wheelLayout;    // shown for the steering-wheel scheme

    // The controls currently on screen (the latest enabled); null when none.
    static MobileControls* Active();
    // What the controls press this frame, in the car's input terms (boost 1..2.5).
    const DriveInputs& Values() const { return values_; }
    // Shows the layout of the current scheme.
    void ApplyScheme();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    static void Describe(eng::ClassInfo<MobileControls>& c);

private:
    void Gather();
    DriveInputs values_;
    int shownScheme_ = -1;
};

}  // namespace vk
