#pragma once
// What the level's props act on: the player's car (the one PlayerCar names when a level runs;
// the active player vehicle on scenes without a level controller, such as the props showcase),
// its body, and the volume of the interface sounds that the start
// lights and carriers match.
namespace eng {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace eng

namespace game {

class StuntCarController;

class PropTargets {
public:
    static eng::GameObject* PlayerCar();
    static eng::Rigidbody* PlayerBody();
    static StuntCarController* PlayerVehicle();
    // The interface sound source's current volume (the persistent `sound` player's), 0 while the
    // "Sound" setting is off, and the clicks' volume in a scene without the player.
    static float InterfaceVolume();
    // The level's intro is still flying: the player has not been handed the car yet.
    static bool IntroRunning();
    // Tag tests on the collider's own object, as every prop does them.
    static bool Tagged(const eng::Collider& c, const char* tag);
};

}  // namespace game
