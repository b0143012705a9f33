#pragma once
// Engine: one running game — its clock, scenes, sequences and the frame loop. Exactly one engine
// is current at a time (tests make a fresh one per test). The order of one frame is written in
// docs/frame-order.md.
#include <memory>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Signal.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"

namespace eng {

class Component;
class GameObject;
class Scene;

// A service that takes part in every frame (input, audio, renderer, ...).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void OnFrameBegin() {}   // before everything else: input is read here
    virtual void OnRender() {}       // after animation
    virtual void OnFrameEnd() {}     // after destruction and scene activation
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Clock& GetClock() { return clock_; }
    SceneLoader& Scenes() { return *scenes_; }
    Scheduler& Sequences() { return *scheduler_; }

    // One frame of `unscaledSeconds` (the headless virtual clock passes a fixed value);
    // realSeconds < 0 means the same as unscaledSeconds.
    void Frame(float unscaledSeconds, double realSeconds = -1);
    // Frames of the virtual clock until `seconds` of unscaled time have passed.
    void RunFor(double seconds, float frameSeconds = 1.0f / 60.0f);

    void AddModule(EngineModule* m) { modules_.push_back(m); }
    void RemoveModule(EngineModule* m);

    void SetFocus(bool focused);
    bool HasFocus() const { return focused_; }
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    void RequestDestroy(GameObject* obj, float delay);
    void RequestDestroy(Component* c, float delay);

    // Calls every live component's OnDebugGui; the renderer runs it while drawing.
    void RunDebugGui();

    Signal<bool> focusChanged;

private:
    template <class F> void ForEachLiveComponent(F&& f);
    void RunStarts();
    void ProcessDestroys(bool dueOnly);

    Clock clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<SceneLoader> scenes_;
    std::vector<EngineModule*> modules_;
    struct PendingDestroy {
        Ref<GameObject> obj;
        Ref<Component> comp;
        double due;
    };
    std::vector<PendingDestroy> destroys_;
    bool focused_ = true;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace eng
