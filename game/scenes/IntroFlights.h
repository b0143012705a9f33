#pragma once
// The level intros as a designer would author them, computed from a course's own data (start
// pose, route, finish) so every level gets a flight that fits it: a fly-over along the course,
// an orbit around the car, a low sweep past the first ramp, a drone shot from the finish back
// to the start, a crane down from above and a side dolly. Each is an animation clip on the
// intro object, which keys the free "FlightCam" child along the course and then cuts to the
// intro's chase camera ("AnimationCamera", whose camera is "AnimationCamera/Cam"), and calls the
// camera steps, Reset and DisableCutsceneObject of the intro's changeCamAngleDis.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/systems/anim/AnimationClip.h"
#include "engine/base/Math.h"
#include "game/camera/CamADH.h"

namespace game {

// A course in world coordinates.
struct IntroCourse {
    eng::Vec3 startPosition{0};
    eng::Vec3 startEuler{0};
    std::vector<eng::Vec3> route;  // the road's centre line in driving order (at least 2 points)
    eng::Vec3 finish{0};           // the finish line (the route's end when the course has none)
    float waterHeight = 0;
};

struct IntroFlight {
    std::string name;  // the intro object's name: "01"-"06" ("05" holds its end 2 s longer)
    std::shared_ptr<eng::AnimationClip> clip;
    std::array<CamADH, 4> steps{};
    // The intro chase camera's pose before the first step.
    float openDistance = 6, openHeight = 3, openAngle = 0;
    bool isTPSPitch = false;
    bool drone = false;     // the shot carries a drone's buzz
    float resetTime = 0;    // when the clip calls Reset
    float disableTime = 0;  // when it calls DisableCutsceneObject
};

// The seconds from a hand-over to the driving interface, in every intro.
inline constexpr float kIntroAnimEndDelay = 1.0f;

std::vector<IntroFlight> IntroFlights(const IntroCourse& course);

}  // namespace game
