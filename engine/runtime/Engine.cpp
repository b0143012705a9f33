#include "engine/runtime/Engine.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/runtime/FrameWiring.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"

namespace eng {

static Engine* g_current = nullptr;

Engine::Engine() : previous_(g_current) {
    g_current = this;
    FrameWiring::Install();
}

Engine::~Engine() {
    // The scenes go while this engine is still current: OnDestroy hooks may ask for it.
    Shutdown();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) {
        Log::Error("no engine is running: make an eng::Engine first");
        std::abort();
    }
    return *g_current;
}
bool Engine::HasCurrent() { return g_current != nullptr; }

// By index: a system's hook may make the scene's first system of another kind (a trigger
// handler showing an animated panel), which grows the list; the new one runs in this pass too.
template <class F>
static void RunSystems(Scene& scene, F&& f) {
    for (size_t i = 0; i < scene.Systems().size(); ++i) f(*scene.Systems()[i].second);
}

void Engine::Frame(float unscaledSeconds, double realSeconds) {
    clock_.BeginFrame(unscaledSeconds, realSeconds < 0 ? unscaledSeconds : realSeconds);
    for (auto* m : Modules()) m->OnFrameBegin();
    SceneLoader& scenes = Scenes();

    // Fixed physics steps due this frame.
    while (clock_.NextPhysicsStep()) {
        RunStarts();
        ForEachLiveComponent(&Component::OnPhysicsStep);
        Sequences().RunPhysicsStepWaits();
        for (Scene* s : {scenes.Active(), &scenes.Persistent()})
            if (s) RunSystems(*s, [](SceneSystem& sys) { sys.OnPhysicsStep(Clock::kFixedDeltaTime); });
    }
    clock_.EndPhysicsSteps();

    RunStarts();
    ForEachLiveComponent(&Component::OnUpdate);
    Sequences().RunFramePass();
    ProcessDestroys(true);
    ForEachLiveComponent(&Component::OnLateUpdate);
    for (Scene* s : {scenes.Active(), &scenes.Persistent()})
        if (s) RunSystems(*s, [this](SceneSystem& sys) { sys.OnAnimate(clock_.DeltaTime()); });

    for (auto* m : Modules()) m->OnRender();

    ProcessDestroys(false);
    if (scenes.Active()) scenes.Active()->Compact();
    scenes.Persistent().Compact();
    scenes.ProcessPending();
    for (auto* m : Modules()) m->OnFrameEnd();
    // Saved values that a busy store held back go in as soon as it is free.
    Prefs::RetryPendingWrites();
}

void Engine::RunFor(double seconds, float frameSeconds) {
    double end = clock_.UnscaledTime() + seconds - 1e-9;
    while (clock_.UnscaledTime() < end && !QuitRequested()) Frame(frameSeconds);
}

}  // namespace eng
