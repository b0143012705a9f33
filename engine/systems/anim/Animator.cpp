#include "engine/systems/anim/Animator.h"

#include "engine/systems/anim/Playhead.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

Animator::Animator(const Animator& o)
    : Component(o),
      AnimatedComponent(),
      states(o.states),
      speed(o.speed),
      unscaledTime(o.unscaledTime) {}

void Animator::Describe(ClassInfo<Animator>& c) {
    c.Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime)
        .Property("isPlaying", [](const Animator& a) { return a.IsPlaying(); })
        .Property("state", [](const Animator& a) { return a.CurrentState(); })
        .Property("normalizedTime", [](const Animator& a) { return a.NormalizedTime(); });
}

bool Animator::Play(int index, float normalizedTime) {
    if (index < 0 || index >= int(states.size()) || !states[size_t(index)]) return false;
    current_ = index;
    time_ = normalizedTime * states[size_t(index)]->Length();
    playing_ = true;
    fresh_ = true;
    Register();
    return true;
}

bool Animator::Play(const std::string& stateName, float normalizedTime) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i] && states[i]->name == stateName) return Play(int(i), normalizedTime);
    return false;
}

float Animator::NormalizedTime() const {
    if (current_ < 0 || !states[size_t(current_)]) return 0;
    float len = states[size_t(current_)]->Length();
    return len > 0 ? time_ / len : 0.0f;
}

void Animator::Register() { AnimationSystem::Follow(*this, registered_); }

void Animator::OnEnable() {
    Register();
    Play(0);
}

void Animator::OnDisable() { AnimationSystem::Leave(*this, registered_); }

void Animator::OnLateUpdate() { Register(); }

void Animator::Animate(float scaledDt, float unscaledDt) {
    if (!playing_ || current_ < 0 || current_ >= int(states.size()) || !states[size_t(current_)])
        return;
    ClipPtr c = states[size_t(current_)];
    float dt = (unscaledTime ? unscaledDt : scaledDt) * speed;
    PlayStep step = AdvancePlayhead(*c, time_, dt, fresh_);
    fresh_ = false;
    time_ = step.time;
    c->Sample(gameObject(), step.sampleTime);
    if (step.finished) playing_ = false;
    GameObject& owner = gameObject();
    for (const AnimationEvent* e : step.events) {
        AnimationClip::Fire(owner, *e);
        if (IsDestroyed() || !IsActiveAndEnabled()) return;
    }
}

}  // namespace eng
