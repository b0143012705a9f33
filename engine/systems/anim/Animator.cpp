/*
 * Keeps one playhead over the clips in `states` and moves it once per animation pass. Play selects
 * a state and marks the playhead fresh; Animate then advances the time, poses the object and fires
 * the events crossed. Registration is renewed on enable, on Play and in late update, so the player
 * follows its object into another scene.
 */
#include "engine/systems/anim/Animator.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/anim/Playhead.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

void Animator::Describe(ClassInfo<Animator>& c) {
    c.Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime)
        .Property("isPlaying", [](const Animator& a) { return a.IsPlaying(); })
        .Property("state", [](const Animator& a) { return a.CurrentState(); })
        .Property("normalizedTime", [](const Animator& a) { return a.NormalizedTime(); });
}

bool Animator::Play(int index, float normalizedTime) {
    if (index < 0 || index >= int(states.size()) || !states[size_t(index)]) return false;
    play_.current = index;
    // The playhead holds seconds, not a fraction: 0.25 of a 2 s clip starts at 0.5.
    play_.time = normalizedTime * states[size_t(index)]->Length();
    play_.playing = true;
    play_.fresh = true;
    Register();
    return true;
}

bool Animator::Play(const std::string& stateName, float normalizedTime) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i] && states[i]->name == stateName) return Play(int(i), normalizedTime);
    return false;
}

float Animator::NormalizedTime() const {
    if (play_.current < 0 || !states[size_t(play_.current)]) return 0;
    float len = states[size_t(play_.current)]->Length();
    return len > 0 ? play_.time / len : 0.0f;
}

void Animator::Register() { AnimationSystem::Follow(*this, registered_); }

void Animator::OnEnable() {
    Register();
    Play(0);
}

void Animator::OnDisable() { AnimationSystem::Leave(*this, registered_); }

void Animator::OnLateUpdate() { Register(); }

void Animator::Animate(float scaledDt, float unscaledDt) {
    if (!play_.playing || play_.current < 0 || play_.current >= int(states.size()) ||
        !states[size_t(play_.current)])
        return;
    ClipPtr c = states[size_t(play_.current)];
    float dt = (unscaledTime ? unscaledDt : scaledDt) * speed;
    PlayStep step = AdvancePlayhead(*c, play_.time, dt, play_.fresh);
    // The playhead is written back before the events fire, so a handler that calls Play keeps its
    // new state, time and fresh mark.
    play_.fresh = false;
    play_.time = step.time;
    c->Sample(gameObject(), step.sampleTime);
    if (step.finished) play_.playing = false;
    GameObject& owner = gameObject();
    for (const AnimationEvent* e : step.events) {
        AnimationClip::Fire(owner, *e);
        // A handler may have destroyed or disabled this player, in which case the remaining events
        // of the step are dropped.
        if (IsDestroyed() || !IsActiveAndEnabled()) return;
    }
}

}  // namespace eng
