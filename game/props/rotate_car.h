#pragma once
// A rotation zone: while the player's car is inside, the car spins about the axis the zone names
// (the first set of `Up`, `Right`, `Forward`) at a rate rising by `m_ChangeRotateSpeed` degrees
// per second per second (40 keeps the car's own), and the chase camera pulls back by
// `CamDistance` and up by `CamHeight`; leaving takes both back off.
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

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

    static void Describe(eng::ClassInfo<rotate_car>& c) {
        c.Field("Up", &rotate_car::Up)
            .Field("Right", &rotate_car::Right)
            .Field("Forward", &rotate_car::Forward)
            .Field("m_ChangeRotateSpeed", &rotate_car::m_ChangeRotateSpeed)
            .Field("CamDistance", &rotate_car::CamDistance)
            .Field("CamHeight", &rotate_car::CamHeight)
            .Field("isTrigger", &rotate_car::isTrigger);
        c.Method("OnEnter", &rotate_car::OnEnter).Method("OnExit", &rotate_car::OnExit);
    }
};
