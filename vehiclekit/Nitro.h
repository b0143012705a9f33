#pragma once
// The nitro reserve of a car: 100 at creation, drained at `consumption` per second while boosting,
// refilled at two thirds of that rate once `regenerationTimer` has run past the refill delay.
namespace vk {

class Nitro {
public:
    float reserve = 100;
    float capacity = 100;
    float consumption = 25;         // per second while boosting
    float regenerationTimer = 10;   // seconds since the last boost
    float regenerationDelay = 3;    // refill starts once the timer is past this

    bool Empty() const { return reserve <= 0; }
    // One step of boosting: drain and restart the refill delay.
    void Use(float dt);
    // One step without boost: refill once the delay has passed, and count the delay.
    void Rest(float dt);
};

}  // namespace vk
