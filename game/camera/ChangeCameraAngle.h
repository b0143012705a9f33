#pragma once
// A camera-angle zone: a trigger volume over a stretch of course (a big jump, a drop) that opens
// up the player's chase camera while the player's car is inside. On entry it adds `Distance` and
// `Height` to the camera and turns it `Rotation` degrees around the car; on leaving it takes the
// same amounts back off and returns the side angle to 0. Zones can overlap: each adds and removes
// only its own amounts.
#include "engine/scene/Component.h"

namespace game {

class ChangeCameraAngle : public eng::Component {
public:
    float Distance = 0;  // metres added behind the car
    float Rotation = 0;  // side angle around the car, degrees, while inside
    float Height = 0;    // metres added above the car
    bool isTrigger = false;  // the player's car is inside

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    void OnEnter();
    void OnExit();

    static void Describe(eng::ClassInfo<ChangeCameraAngle>& c);
};

}  // namespace game
