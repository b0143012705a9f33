#pragma once
// Lets an animation tell code it has finished: an event on the clip's last frame calls AnimEnded,
// which runs the action stored by Init (nothing before Init).
#include <functional>

#include "engine/scene/Component.h"

namespace game {

class AnimEventsDetector : public eng::Component {
public:
    std::function<void()> action;

    void Init(std::function<void()> a) { action = std::move(a); }
    void AnimEnded() {
        if (action) action();
    }

    static void Describe(eng::ClassInfo<AnimEventsDetector>& c) {
        c.Method("AnimEnded", &AnimEventsDetector::AnimEnded);
    }
};

}  // namespace game
