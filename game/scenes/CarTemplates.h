#pragma once
// The roster's cars as templates (vehicle indices 0-6, a starter car up to a fast one), one
// computer-driven template per roster car, and the chase-camera rig the gameplay scenes use.
// Templates are built once per run in the template holder scene; level builders copy them.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace vk {
class ChaseCamera;
}

namespace game {

// One roster car: look and handling.
struct CarModel {
    std::string key;          // object name of the template
    std::string displayName;  // shown in the garage and on the race labels
    eng::Color body, accent;
    eng::Vec3 size;           // body length (z), width (x), height of the chassis
    float cabinLength, cabinHeight, cabinOffset;  // cabin on top of the chassis, along z
    float wheelRadius;
    float mass;
    float maxSpeed;           // km/h in the careers
    float engineTorque;
    float maxSteerAngle;
    int drive;                // vk::DriveWheels
    float grip;               // tyre friction scale
};

const std::vector<CarModel>& CarRoster();
int CarCount();

// Player car template i ("Player"-tagged, driven by the player's inputs).
eng::GameObject* PlayerCarTemplate(int index);
// Computer car template i: the same car tagged "AI_Car" with a computer driver that waits for
// its drive switch.
eng::GameObject* AICarTemplate(int index);
std::vector<eng::GameObject*> PlayerCarTemplates();
std::vector<eng::GameObject*> AICarTemplates();

// A chase-camera rig in `scene`: "ChaseCamera" (vk::ChaseCamera) with the camera "Main Camera"
// (camera, camera shake, listener) as its child.
vk::ChaseCamera* CreateChaseCamera(eng::Scene& scene);

}  // namespace game
