#pragma once
// The scene's active player vehicle and active player camera, and the listeners of car reports.
// Cars and chase cameras register themselves while enabled; the latest one enabled wins.
#include <vector>

namespace vk {

class CarController;
class ChaseCamera;
class VehicleEvents;

class Vehicles {
public:
    // The player's car: the latest enabled car tagged "Player", else the latest enabled car that
    // no other controller drives; null when there is none.
    static CarController* ActivePlayer();
    // The chase camera that follows the player: the latest enabled player camera; null if none.
    static ChaseCamera* ActiveCamera();

    // Listeners live outside the scene (the game's level controller, tests); remove before dying.
    static void AddListener(VehicleEvents* listener);
    static void RemoveListener(VehicleEvents* listener);
    static const std::vector<VehicleEvents*>& Listeners();

    // For the package's components.
    static void Register(CarController* car);
    static void Unregister(CarController* car);
    static void Register(ChaseCamera* camera);
    static void Unregister(ChaseCamera* camera);
    static const std::vector<CarController*>& Cars();
};

}  // namespace vk
