#pragma once
// The test track ("TestTrack"): a stunt strip (flat road, a ramp, a 25 m gap, a landing road, a
// sideways-moving kinematic platform, a run-out), a long speedway for top-speed runs, and a closed
// oval with a waypoint route for computer drivers, all high over water. The player's car starts
// on the strip behind the chase camera, with the on-screen controls.
#include "engine/base/Math.h"

namespace eng {
class Scene;
}

namespace game {

struct TestTrack {
    // Where the player's car starts: the strip, heading north (+z).
    static constexpr eng::Vec3 kStripStart{0, 0.2f, 0};
    static constexpr float kRampStartZ = 120, kRampEndZ = 136, kRampHeight = 4;
    static constexpr float kLandingStartZ = 161;   // the gap spans kRampEndZ .. kLandingStartZ
    static constexpr float kPlatformZ = 251.3f;    // centre of the moving platform
    static constexpr float kStripEndZ = 361;
    static constexpr float kRoadHalfWidth = 7;
    // The speedway: 2.6 km north from here, 16 m wide.
    static constexpr eng::Vec3 kSpeedwayStart{-60, 0.2f, -80};
    // The oval: centre, straight half-length (along z) and curve radius of its centre line.
    static constexpr eng::Vec3 kOvalCentre{140, 0, 100};
    static constexpr float kOvalHalfStraight = 60, kOvalRadius = 40;
    static constexpr float kWaterHeight = -25;

    static void Build(eng::Scene& scene);
    // Distance from a point to the oval's centre line, on the ground plane.
    static float OvalOffset(const eng::Vec3& p);
};

}  // namespace game
