#pragma once
// SceneContext: what the scene floor and the systems need of the running game — its clock, its
// scenes, the sequence scheduler, the end-of-frame destroy queue and the frame modules — without
// the frame loop, which lives above them (eng::Engine is the runtime's SceneContext). Exactly
// one context is current at a time; tests make a fresh engine per test.
#include <memory>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Signal.h"
#include "engine/scene/EngineModule.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"

namespace eng {

class Component;
class GameObject;
class Scene;

class SceneContext {
public:
    SceneContext();
    virtual ~SceneContext();
    SceneContext(const SceneContext&) = delete;
    SceneContext& operator=(const SceneContext&) = delete;

    // The current context; calling Current() with none is a caller's mistake (an engine must be
    // made first) and stops the program with a message rather than reading a null pointer.
    static SceneContext& Current();
    static bool HasCurrent();

    Clock& GetClock() { return clock_; }
    SceneLoader& Scenes() { return *scenes_; }
    Scheduler& Sequences() { return *scheduler_; }

    void AddModule(EngineModule* m) { modules_.push_back(m); }
    void RemoveModule(EngineModule* m);
    const std::vector<EngineModule*>& Modules() const { return modules_; }

    // One frame of the loop above this floor (eng::Engine runs it); services that pump frames
    // themselves, such as the ad service under a full-screen ad, call it through the context.
    virtual void Frame(float unscaledSeconds, double realSeconds = -1) = 0;

    // Window focus: components hear it through OnFocus, services through focusChanged.
    void SetFocus(bool focused);
    bool HasFocus() const { return focused_; }
    Signal<bool> focusChanged;

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    void RequestDestroy(GameObject* obj, float delay);
    void RequestDestroy(Component* c, float delay);

    // Calls every live component's OnDebugGui; the interface runs it while it draws.
    void RunDebugGui();

protected:
    // Calls `hook` on every running component of the active scene, then of the persistent one
    // (enabled, started, not being destroyed).
    void ForEachLiveComponent(void (Component::*hook)());
    void RunStarts();
    // dueOnly: marks delayed destructions whose time has come; otherwise destroys what is due.
    void ProcessDestroys(bool dueOnly);
    // Destroys every scene and the scheduler; the destructor calls it too.
    void Shutdown();

    Clock clock_;

private:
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
    SceneContext* previous_ = nullptr;
};

}  // namespace eng
