/*
 * Starts a coroutine on the owning component that waits out the delay, then calls the action.
 */
#include "game/state/ActionTimer.h"

namespace game {

namespace {
eng::Sequence RunAfter(std::function<void()> action, float seconds, bool realTime) {
    if (realTime) co_await eng::WaitRealtime(seconds);
    else co_await eng::Wait(seconds);
    if (action) action();
}
}  // namespace

eng::SequenceHandle ActionTimer::AfterWait(eng::Component* Obj, std::function<void()> action,
                                           float seconds, bool realTime) {
    // Without an owner nothing is scheduled and the handle comes back empty.
    if (!Obj) return {};
    return Obj->StartSequence(RunAfter(std::move(action), seconds, realTime));
}

}  // namespace game
