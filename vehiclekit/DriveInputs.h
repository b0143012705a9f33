#pragma once
// The driving inputs every control source writes and the car controller reads.
namespace vk {

struct DriveInputs {
    float gas = 0;        // 0..1
    float brake = 0;      // 0..1
    float steer = 0;      // -1 (left) .. 1 (right)
    float handbrake = 0;  // 0..1
    float boost = 1;      // 1 (none) .. 2.5 (full nitro)
    // The steering came from keys or buttons (on or off), which the car eases in and out.
    bool steerIsDigital = false;
};

}  // namespace vk
