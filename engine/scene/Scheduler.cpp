#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace eng {

detail::WaitAwaiter Wait(float s) {
    WaitState w;
    w.kind = WaitKind::Scaled;
    w.until = s;  // relative; made absolute by the scheduler
    return {std::move(w)};
}
detail::WaitAwaiter WaitRealtime(float s) {
    WaitState w;
    w.kind = WaitKind::Realtime;
    w.until = s;
    return {std::move(w)};
}
detail::WaitAwaiter NextFrame() {
    WaitState w;
    w.kind = WaitKind::NextFrame;
    return {std::move(w)};
}
detail::WaitAwaiter NextPhysicsStep() {
    WaitState w;
    w.kind = WaitKind::PhysicsStep;
    return {std::move(w)};
}
detail::WaitAwaiter WaitUntil(std::function<bool()> p) {
    WaitState w;
    w.kind = WaitKind::Until;
    w.predicate = std::move(p);
    return {std::move(w)};
}

// Running holds a plain coroutine handle that frees nothing by itself, so each frame must be
// destroyed by hand.
Scheduler::~Scheduler() {
    for (auto& r : running_)
        if (r.handle) r.handle.destroy();
}

SequenceHandle Scheduler::Start(Component& owner, Sequence seq) {
    owner.scheduled_ = true;
    Running r{nextId_++, Ref<Component>(&owner), seq.Release()};
    running_.push_back(r);
    Resume(running_.size() - 1);
    return {r.id};
}

void Scheduler::Stop(SequenceHandle h) {
    for (size_t i = 0; i < running_.size(); ++i)
        if (running_[i].id == h.id) MarkStopped(i);
    Sweep();
}

void Scheduler::StopAll(const Component& owner) {
    // Most components never schedule anything: taking down a level of them searches nothing.
    if (!owner.scheduled_) return;
    for (size_t i = 0; i < running_.size(); ++i)
        if (running_[i].owner.Get() == &owner) MarkStopped(i);
    Sweep();
}

int Scheduler::RunningCount(const Component& owner) const {
    int n = 0;
    for (auto& r : running_)
        if (!r.stopped && r.owner.Get() == &owner && !r.handle.done()) ++n;
    return n;
}

void Scheduler::Resume(size_t index) {
    Sequence::Handle h = running_[index].handle;
    ++depth_;
    h.resume();
    --depth_;
    // The vector may have grown meanwhile, but nothing is removed from it while a sequence
    // runs (depth_ > 0), so the entry is still at `index`.
    if (h.done()) {
        MarkStopped(index);
    } else {
        // Relative waits become absolute now.
        WaitState& w = h.promise().wait;
        if (w.kind == WaitKind::Scaled) w.until += clock_.Time();
        else if (w.kind == WaitKind::Realtime) w.until += clock_.RealTime();
        else if (w.kind == WaitKind::NextFrame) w.frame = clock_.FrameCount();
    }
    Sweep();
}

bool Scheduler::Due(const WaitState& w) const {
    switch (w.kind) {
        case WaitKind::None: return true;
        // The small tolerance keeps rounding in the sum from costing an extra frame.
        case WaitKind::Scaled: return clock_.Time() >= w.until - 1e-9;
        case WaitKind::Realtime: return clock_.RealTime() >= w.until - 1e-9;
        case WaitKind::NextFrame: return clock_.FrameCount() > w.frame;
        // False keeps the frame pass away from these; RunPhysicsStepWaits picks them by kind
        // without asking Due.
        case WaitKind::PhysicsStep: return false;
        // An empty predicate counts as due, since calling an empty std::function throws.
        case WaitKind::Until: return w.predicate ? w.predicate() : true;
    }
    return true;
}

void Scheduler::MarkStopped(size_t index) {
    Running& r = running_[index];
    if (r.stopped) return;
    r.stopped = true;
    if (passes_ > 0) finished_.push_back(index);
}

void Scheduler::Sweep() {
    if (depth_ > 0) return;
    if (passes_ > 0) {
        // Inside a pass the list keeps its slots, so the pass can walk it by index. The
        // sequences stopped since the last sweep are still thrown away now, in list order, as
        // the full sweep would; their slots go at the pass's end.
        std::vector<size_t> gone;
        gone.swap(finished_);
        std::sort(gone.begin(), gone.end());
        for (size_t i : gone)
            if (running_[i].handle) {
                running_[i].handle.destroy();
                running_[i].handle = {};
            }
        return;
    }
    finished_.clear();
    for (auto& r : running_)
        if (r.stopped || !r.owner) {
            if (r.handle) r.handle.destroy();
            r.handle = {};
            r.stopped = true;
        }
    std::erase_if(running_, [](const Running& r) { return r.stopped; });
}

void Scheduler::RunPhysicsStepWaits() {
    // Snapshot of slots: sequences started during the pass wait for the next one. Nothing is
    // removed from the list until the pass ends, so the slots stay put.
    std::vector<size_t> slots;
    for (size_t i = 0; i < running_.size(); ++i)
        if (!running_[i].stopped && running_[i].handle.promise().wait.kind == WaitKind::PhysicsStep)
            slots.push_back(i);
    ++passes_;
    for (size_t i : slots)
        if (!running_[i].stopped && running_[i].owner) Resume(i);
    --passes_;
    Sweep();
}

void Scheduler::RunFramePass() {
    // The sequences there when the pass begins, in the order they were started; one started
    // during the pass appends a slot past `count` and waits for the next pass.
    const size_t count = running_.size();
    ++passes_;
    for (size_t i = 0; i < count; ++i) {
        const Running& r = running_[i];
        if (!r.stopped && r.owner && r.handle.promise().wait.kind != WaitKind::PhysicsStep &&
            Due(r.handle.promise().wait))
            Resume(i);
    }
    --passes_;
    Sweep();

    // Delayed calls by name, in the order they fall due.
    if (delayed_.empty()) return;
    double now = clock_.Time();
    std::vector<size_t> due;
    for (size_t i = 0; i < delayed_.size(); ++i)
        if (!delayed_[i].cancelled && delayed_[i].due <= now + 1e-9) due.push_back(i);
    std::stable_sort(due.begin(), due.end(),
                     [&](size_t a, size_t b) { return delayed_[a].due < delayed_[b].due; });
    std::vector<Delayed> toCall;
    for (size_t i : due) {
        toCall.push_back(delayed_[i]);
        if (delayed_[i].repeat > 0) delayed_[i].due += delayed_[i].repeat;
        else delayed_[i].cancelled = true;
    }
    std::erase_if(delayed_, [](const Delayed& d) { return d.cancelled || !d.owner; });
    for (auto& d : toCall) {
        Component* c = d.owner.Get();
        if (!c || c->IsDestroyed()) continue;
        if (const MethodInfo* m = c->Type().Method(d.method)) m->call(*c, d.arg);
    }
}

void Scheduler::Invoke(Component& owner, const std::string& method, float delay, float repeat,
                       MethodArg arg) {
    owner.scheduled_ = true;
    delayed_.push_back({Ref<Component>(&owner), method, clock_.Time() + std::max(0.0f, delay), repeat,
                        std::move(arg)});
}

void Scheduler::CancelInvoke(const Component& owner, const std::string& method) {
    if (!owner.scheduled_) return;
    for (auto& d : delayed_)
        if (d.owner.Get() == &owner && (method.empty() || d.method == method)) d.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& method) const {
    for (auto& d : delayed_)
        if (!d.cancelled && d.owner.Get() == &owner && (method.empty() || d.method == method))
            return true;
    return false;
}

}  // namespace eng
