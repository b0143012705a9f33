#pragma once
// Runs the timed sequences and the delayed calls by name of one engine.
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/Sequence.h"

namespace eng {

class Component;
class Clock;

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    SequenceHandle Start(Component& owner, Sequence seq);
    void Stop(SequenceHandle h);
    void StopAll(const Component& owner);
    int RunningCount(const Component& owner) const;

    void Invoke(Component& owner, const std::string& method, float delay, float repeat,
                MethodArg arg);
    void CancelInvoke(const Component& owner, const std::string& method);  // "" = every one
    bool IsInvoking(const Component& owner, const std::string& method) const;

    // The frame loop's passes.
    void RunPhysicsStepWaits();
    void RunFramePass();  // frame, scaled, real-time and condition waits, then delayed calls

private:
    struct Running {
        unsigned long long id;
        Ref<Component> owner;
        Sequence::Handle handle;
        bool stopped = false;
    };
    struct Delayed {
        Ref<Component> owner;
        std::string method;
        double due;
        float repeat;  // <= 0: once
        MethodArg arg;
        bool cancelled = false;
    };

    bool Due(const WaitState& w) const;
    void Resume(size_t index);
    void MarkStopped(size_t index);
    void Sweep();

    const Clock& clock_;
    std::vector<Running> running_;
    std::vector<Delayed> delayed_;
    unsigned long long nextId_ = 1;
    int depth_ = 0;   // > 0 while a sequence runs: removal waits for the sweep
    int passes_ = 0;  // > 0 while a pass walks running_ by slot: removal waits for its end
    std::vector<size_t> finished_;  // slots stopped during a pass, still to be thrown away
};

}  // namespace eng
