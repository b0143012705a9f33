#pragma once
// PerfectLanding: tells a clean landing from a sloppy one. After a real flight, the landing is
// perfect when all four wheels are down within a moment of the first one touching: the car came
// down flat instead of on its nose, its tail or one side.
namespace game {

class PerfectLanding {
public:
    static constexpr float kMinAirtime = 1.0f;  // seconds in the air that make a landing worth judging
    static constexpr float kWindow = 0.05f;     // seconds from the first wheel to the fourth

    // One physics step: how many of the car's four wheels touch the ground. True at the step that
    // completes a perfect landing.
    bool Step(float dt, int wheelsDown);

private:
    float air_ = 0;
    bool judging_ = false;
    float sinceTouch_ = 0;
};

}  // namespace game
