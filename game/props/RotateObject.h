#pragma once
// A constant spinner: after `StartDelay` seconds it turns by `speed` degrees per second about each
// selected local axis (one turn per axis, in the order x, y, z).
#include "engine/scene/Component.h"

namespace game {

class RotateObject : public eng::Component {
public:
    bool Xaxis = false, Yaxis = false, Zaxis = false;
    float speed = 90;
    float StartDelay = 0;
    bool IsRotate = false;

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(eng::ClassInfo<RotateObject>& c);

private:
    eng::Sequence Start_Rotate();
};

}  // namespace game
