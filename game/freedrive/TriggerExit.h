#pragma once
// The exit trigger of a road chunk. The first time the car leaves it, it tells every subscribed
// generator to lay one more chunk, and `delay` seconds later (scaled time) switches the whole
// chunk off. A chunk reports once, however often the car leaves it again.
#include "engine/base/Signal.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class TriggerExit : public eng::Component {
public:
    // Shared by every chunk: one notification per chunk left.
    static inline eng::Signal<> OnChunkExited;

    float delay = 5;
    bool exited = false;
    // The way out of the chunk (world axes) when the chunk knows it: a car backing out of the
    // trigger toward the chunk it is still on has not left it, and must not see the road under it
    // switched off. Zero: any way out counts.
    eng::Vec3 outward{0};

    void OnTriggerExit(eng::Collider& other) override;
    // Ready to report again (a chunk taken back from the pool, or the road laid afresh).
    void Rearm();

    static void Describe(eng::ClassInfo<TriggerExit>& c);

private:
    eng::Sequence SwitchOffChunk();
    eng::SequenceHandle switchOff_;
};

}  // namespace game
