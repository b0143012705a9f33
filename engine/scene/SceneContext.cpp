/*
 * Holds the pointer to the current context, tears the scenes and scheduler down in order, and
 * queues destructions until the frame loop asks for them. A context makes itself current while it
 * is constructed and puts the earlier one back when destroyed, so contexts nest like a stack.
 * RequestDestroy only adds to the queue; ProcessDestroys later either marks what is due or
 * destroys it.
 */
#include "engine/scene/SceneContext.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/DebugGui.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace eng {

static SceneContext* g_current = nullptr;

SceneContext::SceneContext() : scheduler_(std::make_unique<Scheduler>(clock_)) {
    previous_ = g_current;
    g_current = this;
    // Made after g_current is set, so Current() already answers with this context while the loader
    // is being constructed.
    scenes_ = std::make_unique<SceneLoader>();
}

SceneContext::~SceneContext() {
    Shutdown();
    // Comes after Shutdown, so objects being torn down still find this context through Current().
    g_current = previous_;
}

void SceneContext::Shutdown() {
    // The explicit DestroyAll runs while scenes_ and scheduler_ are both still set, so teardown
    // code can use Scenes() and Sequences(). Both are null afterwards, and a second Shutdown does
    // nothing.
    if (scenes_) scenes_->DestroyAll();
    scenes_.reset();
    scheduler_.reset();
}

SceneContext& SceneContext::Current() {
    if (!g_current) {
        Log::Error("no engine is running: make an eng::Engine before using scenes, sequences or time");
        std::abort();
    }
    return *g_current;
}

bool SceneContext::HasCurrent() { return g_current != nullptr; }

void SceneContext::RemoveModule(EngineModule* m) {
    modules_.erase(std::remove(modules_.begin(), modules_.end(), m), modules_.end());
}

void SceneContext::ForEachLiveComponent(void (Component::*hook)()) {
    for (Scene* s : {scenes_->Active(), &scenes_->Persistent()}) {
        if (!s) continue;
        s->ForEachRunning([&](Component& c) {
            if (c.enabled() && c.Started() && !c.IsDestroyed() && !c.gameObject().IsDestroyed()) (c.*hook)();
        });
    }
}

void SceneContext::RunStarts() {
    if (scenes_->Active()) scenes_->Active()->RunPendingStarts();
    scenes_->Persistent().RunPendingStarts();
}

void SceneContext::RunDebugGui() {
    DebugGui::Clear();
    ForEachLiveComponent(&Component::OnDebugGui);
}

void SceneContext::RequestDestroy(GameObject* obj, float delay) {
    // With no delay the object carries the mark at once, but it stays in place until
    // ProcessDestroys(false). A delay of 2 requested at time 10 falls due at 12; a negative delay
    // counts as 0.
    if (delay <= 0) obj->destroyRequested_ = true;
    destroys_.push_back({Ref<GameObject>(obj), {}, clock_.Time() + std::max(0.0f, delay)});
}

void SceneContext::RequestDestroy(Component* c, float delay) {
    destroys_.push_back({{}, Ref<Component>(c), clock_.Time() + std::max(0.0f, delay)});
}

void SceneContext::ProcessDestroys(bool dueOnly) {
    if (destroys_.empty()) return;
    double now = clock_.Time();
    // Marking leaves the entries queued: a later call with dueOnly false does the destroying.
    if (dueOnly) {
        for (auto& d : destroys_)
            if (d.due <= now && d.obj) d.obj->destroyRequested_ = true;
        return;
    }
    // The queue is moved out first because destroying an object can request further destructions.
    // Those land in the fresh destroys_ and wait for the next call instead of disturbing this
    // loop.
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

void SceneContext::SetFocus(bool focused) {
    // Repeating the same state is ignored, so handlers hear changes only. focused_ starts true, so
    // a first SetFocus(true) is silent.
    if (focused_ == focused) return;
    focused_ = focused;
    SceneLoader& scenes = Scenes();
    for (Scene* s : {scenes.Active(), &scenes.Persistent()}) {
        if (!s) continue;
        auto& objs = s->Objects();
        // Indexes with the size read again on each step let OnFocus add objects without
        // invalidating the loop, as an iterator would be.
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

}  // namespace eng
