#pragma once
// Drag-to-turn with inertia: each drag movement (from InputManager) adds to a spin offset, which
// turns the object every frame and decays by `_lerpRate` of itself per frame, so a released drag
// coasts to a stop. A horizontal drag turns the object about its vertical axis, a vertical drag
// about its forward axis (a camera held out along the pivot's side then swings up and down).
#include "engine/scene/Component.h"
#include "engine/scene/RuntimeState.h"

namespace game {

class CameraController : public eng::Component {
public:
    float _lerpRate = 0.1f;  // fraction of the spin removed each frame (not scaled by time)
    float _xRotation = 0;    // degrees per frame about the vertical axis
    float _yYRotation = 0;   // degrees per frame about the forward axis

    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void Rotate(float xMovement, float yMovement);

    static void Describe(eng::ClassInfo<CameraController>& c);

private:
    // The subscription to InputManager::MouseMoved; a copy starts unsubscribed.
    eng::RuntimeState<int> subscription_;
};

}  // namespace game
