#pragma once
// Animator: plays its default clip (state 0) from the start whenever it becomes enabled, at
// `speed`; Play(state) switches clips. Clips repeat or stop according to their wrap mode.
#include <string>
#include <vector>

#include "engine/systems/anim/AnimationClip.h"
#include "engine/systems/anim/AnimationSystem.h"
#include "engine/scene/Component.h"

namespace eng {

class Animator : public Component, public AnimatedComponent {
public:
    std::vector<ClipPtr> states;  // states[0] is the default
    float speed = 1;
    bool unscaledTime = false;  // runs on in slow motion and pause

    Animator() = default;
    Animator(const Animator& o);

    // The state by clip name / index, from `normalizedTime` (0..1) of its length.
    bool Play(const std::string& stateName, float normalizedTime = 0);
    bool Play(int index, float normalizedTime = 0);
    bool IsPlaying() const { return playing_; }
    int CurrentState() const { return current_; }
    float StateTime() const { return time_; }
    float NormalizedTime() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Animate(float scaledDt, float unscaledDt) override;

    static void Describe(ClassInfo<Animator>& c);

private:
    void Register();
    int current_ = -1;
    float time_ = 0;
    bool playing_ = false;
    bool fresh_ = false;
    Scene* registered_ = nullptr;
};

}  // namespace eng
