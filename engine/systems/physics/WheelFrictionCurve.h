#pragma once
// A tyre's grip against slip: rises from 0 to the extremum, falls to the asymptote, then stays.
// The grip is multiplied by the stiffness; forces are grip times the wheel's load.
namespace eng {

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    float Evaluate(float slip) const;
    bool operator==(const WheelFrictionCurve&) const = default;
};

}  // namespace eng
