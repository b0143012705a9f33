#pragma once
// PlayerCar: the one answer to "where is the player's car" in a play scene. The level controller
// publishes the car it spawned (or the one free drive spawned for it) together with its roster
// index, and every part of the scene that acts on the car (checkpoints, boundaries, props,
// cameras, races, ghosts, autopilots, the HUD) asks here. The answer empties itself when the
// car is destroyed, so a scene without a level controller (the test track, the props showcase)
// simply has none.
#include "engine/scene/Ref.h"

namespace eng {
class GameObject;
class Rigidbody;
}  // namespace eng
namespace vk {
class CarController;
}  // namespace vk

namespace game {

class PlayerCar {
public:
    // The level controller, once it has the player's car: the car and its roster index.
    static void Publish(eng::GameObject* car, int index);

    // The car's root object, or none.
    static eng::GameObject* Object();
    // The roster index of the car published (the level controller's Current_Car).
    static int Index();
    // Its car controller, or none.
    static vk::CarController* Vehicle();
    // Its rigid body: the car controller's body, else the body on the root; none without a car.
    static eng::Rigidbody* Body();

    // The level drives the car by itself (autopilot zones, the finish): the player's inputs are
    // ignored while on. A car without stunt additions has no such mode.
    static void SetAutoControl(bool on);
    // The chase camera follows the car, or stops following anything.
    static void SetCameraFollow(bool follow);

private:
    static inline eng::Ref<eng::GameObject> car_;
    static inline int index_ = 0;
};

}  // namespace game
