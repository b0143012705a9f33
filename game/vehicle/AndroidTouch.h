#pragma once
// Turns its object with one finger (the finger's sideways movement in pixels becomes degrees about
// the world's vertical axis) and scales it with two (the change in the fingers' distance over 100
// pixels is added on every axis), between a scale of 0.5 and 2.
#include "engine/systems/input/InputTypes.h"
#include "engine/scene/Component.h"

namespace game {

class AndroidTouch : public eng::Component {
public:
    static constexpr float kPinchPixels = 100;  // pixels of pinch per unit of scale
    static constexpr float kMinScale = 0.5f, kMaxScale = 2.0f;

    void OnUpdate() override;

    static void Describe(eng::ClassInfo<AndroidTouch>&) {}

private:
    eng::Touch oldTouch1, oldTouch2;
};

}  // namespace game
