#pragma once
// Animator: plays its default clip (state 0) from the start whenever it becomes enabled, at
// `speed`; Play(state) switches clips. Clips repeat or stop according to their wrap mode.
#include <string>
#include <vector>

#include "engine/systems/anim/AnimationClip.h"
#include "engine/systems/anim/AnimationSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/RuntimeState.h"

namespace eng {

class Animator : public Component, public AnimatedComponent {
public:
    std::vector<ClipPtr> states;  // states[0] is the default
    float speed = 1;
    bool unscaledTime = false;  // runs on in slow motion and pause

    // The state by clip name / index, from `normalizedTime` (0..1) of its length.
    bool Play(const std::string& stateName, float normalizedTime = 0);
    bool Play(int index, float normalizedTime = 0);
    bool IsPlaying() const { return play_.playing; }
    int CurrentState() const { return play_.current; }
    float StateTime() const { return play_.time; }
    float NormalizedTime() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Animate(float scaledDt, float unscaledDt) override;

    static void Describe(ClassInfo<Animator>& c);

private:
    void Register();
    // The play head; a copy starts stopped, in no scene's animation pass.
    struct Playback {
        int current = -1;
        float time = 0;
        bool playing = false;
        bool fresh = false;  // just started: events at its start time fire
    };
    RuntimeState<Playback> play_;
    RuntimeState<Scene*> registered_;
};

}  // namespace eng
