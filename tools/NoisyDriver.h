#pragma once
// A human-like driver at the keyboard, for the playability report. It holds the gas with short
// lifts, steers in taps of 0.1-0.6 s every 0.3-3 s toward the road ahead (more often and longer
// the further the car points off it, and now and then the wrong way), fires nitro in bursts and
// touches the brake now and then. It reads the road from a waypoint route and writes only the
// drive keys, through the same input path a player's keyboard takes.
#include <random>

#include "engine/base/Math.h"
#include "engine/systems/input/InputTypes.h"

namespace vk {
class CarController;
class WaypointContainer;
}  // namespace vk

class NoisyDriver {
public:
    explicit NoisyDriver(unsigned seed);

    // The road to follow; null drives blind (the gas, the nitro and the brake only).
    void SetRoute(const vk::WaypointContainer* route);
    // After the car was put somewhere else (a reset, a respawn): pick the route up from there.
    void Relocate() { waypoint_ = -1; }
    // One frame at time `t` (seconds since the run began): presses and releases the drive keys.
    void Drive(double t, const vk::CarController& car);
    void Release();

private:
    struct Press {
        double next = 0, until = -1;  // when the next one starts; when the current one ends
        bool On(double t) const { return t < until; }
    };
    void Follow(const eng::Vec3& position);
    eng::Vec3 AimPoint(const eng::Vec3& position, float ahead) const;
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

    std::mt19937 rng_;
    const vk::WaypointContainer* route_ = nullptr;
    int waypoint_ = -1;  // the waypoint being approached
    Press tap_, lift_, nitro_, brake_;
    eng::DriveControl tapKey_ = eng::DriveControl::Left;
};
