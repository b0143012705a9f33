/*
 * Plays clips through a list of named states, each with its own time and speed. Play enables one
 * state and registers the player with its scene's AnimationSystem, whose pass calls Animate to
 * advance the time, set the pose and then fire the due events. Disabling the player leaves that
 * pass but keeps the states as they are.
 */
#include "engine/systems/anim/Animation.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/anim/Playhead.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

// A copy has the same clips and states, none of them playing.
void Animation::Describe(ClassInfo<Animation>& c) {
    c.Field("playAutomatically", &Animation::playAutomatically)
        .Property("isPlaying", [](const Animation& a) { return a.IsPlaying(); })
        .Method("Play", &Animation::PlayDefault)
        .Method("Stop", &Animation::StopAll);
}

AnimationState& Animation::AddClip(ClipPtr c, const std::string& name) {
    std::string n = name.empty() && c ? c->name : name;
    if (!clip) clip = c;
    for (auto& s : states_)
        if (s.name == n) {
            // Only the clip changes: the state keeps its time, speed and playing flag.
            s.clip = std::move(c);
            return s;
        }
    // Growing the vector can move its elements, so references and pointers to states taken earlier
    // may dangle after this.
    states_.push_back(AnimationState{n, std::move(c)});
    return states_.back();
}

// Covers a default clip assigned straight to `clip`, which has no state yet. States are matched by
// clip pointer, not by name.
void Animation::EnsureDefaultState() {
    if (!clip) return;
    for (auto& s : states_)
        if (s.clip == clip) return;
    AddClip(clip);
}

AnimationState* Animation::GetState(const std::string& name) {
    EnsureDefaultState();
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animation::Play() {
    EnsureDefaultState();
    for (auto& s : states_)
        if (s.clip == clip) return Play(s.name);
    return false;
}

bool Animation::Play(const std::string& name) {
    // GetState may add the default state, so the pointer is taken before the loop; nothing below
    // grows the vector.
    AnimationState* target = GetState(name);
    if (!target || !target->clip) return false;
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = states_[i];
        if (&s == target) {
            // Playing again from its end (or, backwards, from its start) starts over.
            float len = s.Length();
            // With a length of 2, a forward state at time 2 restarts at 0 and a backward one at
            // time 0 restarts at 2. Other wrap modes keep their time.
            if (s.clip->wrapMode == WrapMode::Once &&
                ((s.speed >= 0 && s.time >= len) || (s.speed < 0 && s.time <= 0)) && len > 0)
                s.time = s.speed >= 0 ? 0 : len;
            // A state that is already playing is not marked fresh, so calling Play again does not
            // fire the events at its start time twice.
            if (!s.enabled) s.fresh = true;
            s.enabled = true;
        } else if (s.enabled) {
            s.enabled = false;
            s.time = 0;
        }
    }
    Register();
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0;
    }
}

bool Animation::IsPlaying() const {
    for (auto& s : states_)
        if (s.enabled) return true;
    return false;
}

bool Animation::IsPlaying(const std::string& name) const {
    for (auto& s : states_)
        if (s.name == name) return s.enabled;
    return false;
}

// Sets poses only: no time advances and no event fires. If several states are enabled, later ones
// overwrite the properties they share with earlier ones.
void Animation::Sample() {
    for (auto& s : states_)
        if (s.enabled && s.clip) s.clip->Sample(gameObject(), WrapTime(*s.clip, s.time));
}

void Animation::Register() { AnimationSystem::Follow(*this, registered_); }

void Animation::OnEnable() {
    Register();
    if (playAutomatically && clip) Play();
}

// Enabled states stay enabled, so without playAutomatically a player that is enabled again carries
// on from the time it held.
void Animation::OnDisable() { AnimationSystem::Leave(*this, registered_); }

// An object moved into another scene (made persistent) is driven by that scene's pass.
void Animation::OnLateUpdate() { Register(); }

void Animation::Animate(float scaledDt, float) {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (!states_[i].enabled || !states_[i].clip) continue;
        ClipPtr c = states_[i].clip;  // kept alive through the events
        PlayStep step =
            AdvancePlayhead(*c, states_[i].time, scaledDt * states_[i].speed, states_[i].fresh);
        states_[i].fresh = false;
        states_[i].time = step.time;
        c->Sample(gameObject(), step.sampleTime);
        // Cleared before the events fire, so a handler that plays this state again is not undone
        // afterwards. The pose sampled above stays on the object.
        if (step.finished) {
            states_[i].enabled = false;
            states_[i].time = 0;
        }
        GameObject& owner = gameObject();
        for (const AnimationEvent* e : step.events) {
            AnimationClip::Fire(owner, *e);
            // A handler may have destroyed or disabled this player; the remaining events and
            // states are then skipped.
            if (IsDestroyed() || !IsActiveAndEnabled()) return;
        }
        if (i >= states_.size()) break;
    }
}

}  // namespace eng
