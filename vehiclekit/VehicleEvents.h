#pragma once
// What a car reports to whoever runs the level (the game): ground contact and long flights.
// The package calls these through vk::Vehicles' listener list and never includes game code.
namespace vk {

class CarController;

class VehicleEvents {
public:
    virtual ~VehicleEvents() = default;
    // A frame in which at least one wheel of the car touches the ground.
    virtual void OnGroundContact(CarController& car) {}
    // The car has been without ground contact for another five seconds.
    virtual void OnAirborneFiveSeconds(CarController& car) {}
};

}  // namespace vk
