#pragma once
// What the carriers do to the player's car (Animation01, 02, 04, 05): put it at a pose, attach
// it to a moving carrier, detach it, launch it. While attached, the car's body is kinematic, so it
// rides the carrier's animation exactly (a dynamic body under a moving parent would fall through
// it between steps); detaching hands the body back to the physics world where it is, at rest.
namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class CarCarrier {
public:
    // The car takes `at`'s world position and rotation; it is not attached.
    static void PlaceAt(const eng::Transform& at);
    // The car becomes a child of `carrier` and takes its world pose.
    static void Attach(eng::Transform& carrier);
    // The car leaves any parent and stays where it is.
    static void Detach();
    // Non-kinematic, an impulse along the car's own forward axis, gravity on.
    static void Launch(float force);
};
