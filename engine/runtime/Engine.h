#pragma once
// Engine: one running game — the frame loop over its SceneContext (clock, scenes, sequences,
// modules). Exactly one engine is current at a time (tests make a fresh one per test). The order
// of one frame is written in docs/frame-order.md.
#include "engine/scene/SceneContext.h"

namespace eng {

class Engine : public SceneContext {
public:
    Engine();
    ~Engine() override;

    // The current engine; with none, a caller's mistake that stops with a message.
    static Engine& Current();
    static bool HasCurrent();

    // One frame of `unscaledSeconds` (the headless virtual clock passes a fixed value);
    // realSeconds < 0 means the same as unscaledSeconds.
    void Frame(float unscaledSeconds, double realSeconds = -1) override;
    // Frames of the virtual clock until `seconds` of unscaled time have passed.
    void RunFor(double seconds, float frameSeconds = 1.0f / 60.0f);

private:
    Engine* previous_ = nullptr;
};

}  // namespace eng
