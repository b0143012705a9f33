#pragma once
// What OnCollisionEnter receives: the other side of a new contact.
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0};  // pointing from the other collider toward this one
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    Rigidbody* rigidbody = nullptr;    // the other side's body, if any
    Vec3 relativeVelocity{0};          // other side's velocity minus this side's
    std::vector<ContactPoint> contacts;
};

}  // namespace eng
