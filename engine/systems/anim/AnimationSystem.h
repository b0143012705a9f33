#pragma once
// AnimationSystem: the per-scene pass that advances every enabled Animation and Animator after
// late update (docs/frame-order.md, "Animation").
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"

namespace eng {

class Component;
class Scene;

// What the pass drives.
class AnimatedComponent {
public:
    virtual ~AnimatedComponent() = default;
    // scaledDt: the frame's scaled time; unscaledDt for players that ignore the time scale.
    virtual void Animate(float scaledDt, float unscaledDt) = 0;
};

class AnimationSystem : public SceneSystem {
public:
    void OnAnimate(float dt) override;
    void Add(Component* c);
    void Remove(Component* c);
    // The scene's system (made on first use).
    static AnimationSystem& Of(Scene& scene);
    // Keeps an active, enabled player in the pass of the scene its object is in now (an object
    // made persistent moves to another scene); `registeredIn` remembers whose pass has it.
    static void Follow(Component& player, Scene*& registeredIn);
    // Takes the player out of the pass it is in.
    static void Leave(Component& player, Scene*& registeredIn);

private:
    std::vector<Ref<Component>> players_;
};

}  // namespace eng
