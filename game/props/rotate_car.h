#pragma once
// A rotation zone: while the player's car is inside, the car spins about the axis the zone names
// (the first set of `Up`, `Right`, `Forward`) at a rate rising by `m_ChangeRotateSpeed` degrees
// per second per second (40 keeps the car's own), and the chase camera pulls back by
// `CamDistance` and up by `CamHeight`; leaving takes both back off.
#include "engine/scene/Component.h"

namespace game {

class rotate_car : public eng::Component {
public:
    bool Up = false, Right = false, Forward = false;
    float m_ChangeRotateSpeed = 40;
    float CamDistance = 0, CamHeight = 0;
    bool isTrigger = false;

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    void OnEnter();
    void OnExit();

    static void Describe(eng::ClassInfo<rotate_car>& c);
};

}  // namespace game
