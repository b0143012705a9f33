/*
 * Maps slip of either sign to a grip factor through two eased pieces and a flat tail, scaled by
 * stiffness and held at zero or above.
 */
#include "engine/systems/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace eng {

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::fabs(slip);
    float v;
    if (extremumSlip > 0 && s < extremumSlip) {
        float t = s / extremumSlip;
        v = extremumValue * t * (2 - t);  // rises and flattens into the extremum
    } else if (s < asymptoteSlip && asymptoteSlip > extremumSlip) {
        // With the default curve, slip 0.6 gives t = 0.5 and a grip of 0.75.
        float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        t = t * t * (3 - 2 * t);
        v = extremumValue + (asymptoteValue - extremumValue) * t;
    } else {
        v = s < extremumSlip ? extremumValue : asymptoteValue;
    }
    return std::max(0.0f, v * stiffness);
}

}  // namespace eng
