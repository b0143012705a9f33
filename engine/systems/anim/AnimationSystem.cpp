/*
 * Keeps a scene's list of animation players and advances them once per OnAnimate call. Players
 * join and leave through Follow and Leave, which also update the player's own record of the scene
 * it is registered in.
 */
#include "engine/systems/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/scene/SceneContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

AnimationSystem& AnimationSystem::Of(Scene& scene) { return scene.System<AnimationSystem>(); }

void AnimationSystem::Add(Component* c) {
    // A second entry would advance the player twice in one pass.
    for (auto& r : players_)
        if (r.Get() == c) return;
    players_.emplace_back(c);
}

void AnimationSystem::Remove(Component* c) {
    std::erase_if(players_, [c](const Ref<Component>& r) { return !r || r.Get() == c; });
}

void AnimationSystem::Follow(Component& player, Scene*& registeredIn) {
    if (!player.IsActiveAndEnabled()) return;
    Scene* scene = player.gameObject().GetScene();
    // An unchanged scene returns here, so calling this every frame is cheap. On a move the old
    // entry goes first, so two scenes never both drive the player.
    if (!scene || scene == registeredIn) return;
    if (registeredIn) Of(*registeredIn).Remove(&player);
    Of(*scene).Add(&player);
    registeredIn = scene;
}

void AnimationSystem::Leave(Component& player, Scene*& registeredIn) {
    if (registeredIn) Of(*registeredIn).Remove(&player);
    registeredIn = nullptr;
}

void AnimationSystem::OnAnimate(float dt) {
    std::erase_if(players_, [](const Ref<Component>& r) { return !r; });
    // A copy: events may start, stop, create or destroy players.
    auto players = players_;
    float unscaled = SceneContext::Current().GetClock().UnscaledDeltaTime();
    for (auto& r : players) {
        Component* c = r.Get();
        // Events of an earlier player in this pass may have destroyed or disabled this one.
        // Players added meanwhile are not in the copy and wait for the next pass.
        if (!c || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        if (auto* a = dynamic_cast<AnimatedComponent*>(c)) a->Animate(dt, unscaled);
    }
}

}  // namespace eng
