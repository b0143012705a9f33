#pragma once
// Animation: the legacy player. It holds named states, one per clip, each with its own time and
// speed; Play(name) plays one state (stopping the others) from the time it holds. To play a clip
// backwards from its end:  s->speed = -1; s->time = s->Length(); anim.Play(s->name);
// A Once state that reaches its end (or its start, backwards) holds that pose, stops and
// rewinds its time to 0. With playAutomatically the default clip plays whenever the player
// becomes active.
#include <string>
#include <vector>

#include "engine/systems/anim/AnimationClip.h"
#include "engine/systems/anim/AnimationSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/RuntimeState.h"

namespace eng {

// The play head (time, playing) is the player's own: a copied player holds its states stopped
// and rewound.
struct AnimationState {
    std::string name;
    ClipPtr clip;
    RuntimeState<float> time{};
    float speed = 1;
    RuntimeState<bool> enabled{};  // playing
    RuntimeState<bool> fresh{};    // just started: events at its start time fire
    float Length() const { return clip ? clip->Length() : 0.0f; }
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 0.0f; }
};

class Animation : public Component, public AnimatedComponent {
public:
    ClipPtr clip;  // the default clip
    bool playAutomatically = true;

    // Adds (or replaces) a state; the name defaults to the clip's. The first clip also becomes
    // the default when none is set.
    AnimationState& AddClip(ClipPtr c, const std::string& name = "");
    // Plays the default clip's state / the named state; false when there is none.
    bool Play();
    bool Play(const std::string& name);
    void Stop();  // every state; times rewind to 0
    void Stop(const std::string& name);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    AnimationState* GetState(const std::string& name);
    AnimationState* operator[](const std::string& name) { return GetState(name); }
    std::vector<AnimationState>& States() { return states_; }
    // Applies the playing states' current poses now.
    void Sample();

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Animate(float scaledDt, float unscaledDt) override;

    static void Describe(ClassInfo<Animation>& c);

private:
    void PlayDefault() { Play(); }
    void StopAll() { Stop(); }
    void EnsureDefaultState();
    void Register();
    std::vector<AnimationState> states_;
    RuntimeState<Scene*> registered_;  // whose animation pass has it; a copy is in none
};

}  // namespace eng
