#pragma once
// What the carriers (Animation01, 02, 04, 05) and the start light do to the player's car: put it
// at a pose, attach it to a moving carrier, detach it, launch it. While attached, the car's body is
// kinematic, so it rides the carrier's animation exactly (a dynamic body under a moving parent
// would fall through it between steps); detaching hands the body back to the physics world where
// it is, keeping the carrier's motion.
namespace eng {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace eng

namespace game {

class CarCarrier {
public:
    // The car takes `at`'s world position and rotation; it is not attached.
    static void PlaceAt(const eng::Transform& at);
    // The car becomes a child of `carrier` and takes its world pose.
    static void Attach(eng::Transform& carrier);
    // The car leaves any parent and stays where it is.
    static void Detach();
    // Releases the player's car (non-kinematic, gravity on) with an impulse of `force` along its
    // own forward axis (none when 0).
    static void Launch(float force);
    static void Launch(eng::Rigidbody& body, float force);
};

}  // namespace game
