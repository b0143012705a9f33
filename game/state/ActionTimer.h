#pragma once
// Runs one action after a delay, as a timed sequence owned by a component: it waits in scaled
// time (stopped while the game is paused) or in real time, and never runs once its owner is gone.
#include <functional>

#include "engine/scene/Component.h"

namespace game {

class ActionTimer {
public:
    static eng::SequenceHandle AfterWait(eng::Component* Obj, std::function<void()> action,
                                         float seconds, bool realTime = false);
};

}  // namespace game
