#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/base/DebugGui.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"

namespace eng {

static Engine* g_current = nullptr;

Engine::Engine() : scheduler_(std::make_unique<Scheduler>(clock_)) {
    previous_ = g_current;
    g_current = this;
    scenes_ = std::make_unique<SceneLoader>();
}

Engine::~Engine() {
    scenes_->DestroyAll();
    scenes_.reset();
    scheduler_.reset();
    g_current = previous_;
}

Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::RemoveModule(EngineModule* m) {
    modules_.erase(std::remove(modules_.begin(), modules_.end(), m), modules_.end());
}

template <class F>
void Engine::ForEachLiveComponent(F&& f) {
    // Only the scenes' running components: hidden objects and disabled components cost nothing.
    for (Scene* s : {scenes_->Active(), &scenes_->Persistent()}) {
        if (!s) continue;
        s->ForEachRunning([&](Component& c) {
            if (c.enabled() && c.Started() && !c.IsDestroyed() && !c.gameObject().IsDestroyed()) f(c);
        });
    }
}

// By index: a system's hook may make the scene's first system of another kind (a trigger
// handler showing an animated panel), which grows the list; the new one runs in this pass too.
template <class F>
static void RunSystems(Scene& scene, F&& f) {
    for (size_t i = 0; i < scene.Systems().size(); ++i) f(*scene.Systems()[i].second);
}

void Engine::RunStarts() {
    if (scenes_->Active()) scenes_->Active()->RunPendingStarts();
    scenes_->Persistent().RunPendingStarts();
}

void Engine::Frame(float unscaledSeconds, double realSeconds) {
    clock_.BeginFrame(unscaledSeconds, realSeconds < 0 ? unscaledSeconds : realSeconds);
    for (auto* m : modules_) m->OnFrameBegin();

    // Fixed physics steps due this frame.
    while (clock_.NextPhysicsStep()) {
        RunStarts();
        ForEachLiveComponent([](Component& c) { c.OnPhysicsStep(); });
        scheduler_->RunPhysicsStepWaits();
        for (Scene* s : {scenes_->Active(), &scenes_->Persistent()})
            if (s) RunSystems(*s, [](SceneSystem& sys) { sys.OnPhysicsStep(Clock::kFixedDeltaTime); });
    }
    clock_.EndPhysicsSteps();

    RunStarts();
    ForEachLiveComponent([](Component& c) { c.OnUpdate(); });
    scheduler_->RunFramePass();
    ProcessDestroys(true);
    ForEachLiveComponent([](Component& c) { c.OnLateUpdate(); });
    for (Scene* s : {scenes_->Active(), &scenes_->Persistent()})
        if (s) RunSystems(*s, [this](SceneSystem& sys) { sys.OnAnimate(clock_.DeltaTime()); });

    for (auto* m : modules_) m->OnRender();

    ProcessDestroys(false);
    if (scenes_->Active()) scenes_->Active()->Compact();
    scenes_->Persistent().Compact();
    scenes_->ProcessPending();
    for (auto* m : modules_) m->OnFrameEnd();
    // Saved values that a busy store held back go in as soon as it is free.
    Prefs::RetryPendingWrites();
}

void Engine::RunFor(double seconds, float frameSeconds) {
    double end = clock_.UnscaledTime() + seconds - 1e-9;
    while (clock_.UnscaledTime() < end && !quitRequested_) Frame(frameSeconds);
}

void Engine::SetFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    for (Scene* s : {scenes_->Active(), &scenes_->Persistent()}) {
        if (!s) continue;
        auto& objs = s->Objects();
        for (size_t i = 0; i < objs.size(); ++i) {
            GameObject* o = objs[i].get();
            if (!o->ActiveInHierarchy()) continue;
            for (size_t j = 0; j < o->Components().size(); ++j) {
                Component* c = o->Components()[j].get();
                if (c->enabled() && c->Created()) c->OnFocus(focused);
            }
        }
    }
    focusChanged.Emit(focused);
}

void Engine::RunDebugGui() {
    DebugGui::Clear();
    ForEachLiveComponent([](Component& c) { c.OnDebugGui(); });
}

void Engine::RequestDestroy(GameObject* obj, float delay) {
    if (delay <= 0) obj->destroyRequested_ = true;
    destroys_.push_back({Ref<GameObject>(obj), {}, clock_.Time() + std::max(0.0f, delay)});
}

void Engine::RequestDestroy(Component* c, float delay) {
    destroys_.push_back({{}, Ref<Component>(c), clock_.Time() + std::max(0.0f, delay)});
}

void Engine::ProcessDestroys(bool dueOnly) {
    // dueOnly: promote delayed destructions whose time has come; otherwise destroy what is due.
    if (destroys_.empty()) return;
    double now = clock_.Time();
    if (dueOnly) {
        for (auto& d : destroys_)
            if (d.due <= now && d.obj) d.obj->destroyRequested_ = true;
        return;
    }
    auto pending = std::move(destroys_);
    destroys_.clear();
    for (auto& d : pending) {
        if (d.due > now) {
            destroys_.push_back(std::move(d));
            continue;
        }
        if (d.obj) Lifecycle::DestroyNow(*d.obj);
        else if (d.comp) Lifecycle::DestroyNow(*d.comp);
    }
}

}  // namespace eng
