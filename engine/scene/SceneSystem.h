#pragma once
// A per-scene service the frame loop drives (the physics world, the animation pass, ...).
namespace eng {

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // One fixed physics step: the world steps and reports contacts.
    virtual void OnPhysicsStep(float dt) {}
    // After late update: animations advance.
    virtual void OnAnimate(float dt) {}
};

}  // namespace eng
