#pragma once
// Scene: owns its game objects and its per-scene systems. A dormant scene (the template holder)
// never runs hooks; a scene being built defers them until its builder has wired every field.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"

namespace eng {

class Scene {
public:
    Scene(std::string name, int buildIndex, bool dormant = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    bool IsDormant() const { return dormant_; }
    // Hooks run now (not dormant, not being built).
    bool IsLive() const { return !dormant_ && buildDepth_ == 0; }

    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    std::vector<GameObject*> RootObjects() const;
    // First object with this name or path (active ones first).
    GameObject* Find(const std::string& nameOrPath) const;
    GameObject* FindWithTag(const std::string& tag) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;

    // The running components of one kind (enabled, on objects active in the hierarchy), in
    // scene order. Kept per kind and rebuilt only after a component was enabled or disabled, so
    // a per-frame pass never walks hidden objects.
    template <class T> std::vector<T*> Running() const;
    // Calls `f` on every running component in scene order. Components enabled during the pass
    // join at the next one; ones disabled or destroyed during it are skipped.
    template <class F> void ForEachRunning(F&& f);

    // Hooks wait until the outermost EndBuild, which creates every object built meanwhile.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    template <class S> S* GetSystem() const;
    template <class S, class... A> S& System(A&&... args);  // created on first use

    // For the engine.
    void AdoptObject(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> ReleaseObject(GameObject* obj);
    void QueueStart(Component* c) { pendingStart_.emplace_back(c); }
    void AddRunning(Component* c);
    void RemoveRunning(Component* c);
    static uint64_t NextComponentSeq();
    void RunPendingStarts();
    void Compact();  // frees erased objects and components
    void MarkForCompaction() { needsCompaction_ = true; }
    void DestroyAllNow();
    const std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>>& Systems() const {
        return systems_;
    }

private:
    std::string name_;
    int buildIndex_;
    bool dormant_;
    int buildDepth_ = 0;
    bool needsCompaction_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<Component>> pendingStart_;

    static constexpr int kRunPending = -2, kRunKept = -3;
    void PrepareRunning();
    void DropStaleJoiners();
    const std::vector<Component*>& RunningKind(std::type_index kind, bool (*is)(Component*)) const;
    // Running components in (object order, attach order); holes where some left mid-pass.
    std::vector<Component*> running_;
    std::vector<Component*> runningAdds_;  // joined since the last pass, merged at the next
    bool runningHoles_ = false;
    bool runningAddsStale_ = false;  // the joiners' list holds some that left again
    int runningPasses_ = 0;      // passes under way: the list keeps its shape meanwhile
    uint64_t runningVersion_ = 0;
    uint64_t nextObjectOrder_ = 1;
    struct KindList {
        uint64_t version = ~0ull;
        std::vector<Component*> items;
    };
    mutable std::unordered_map<std::type_index, KindList> kinds_;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
};

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
        if (o->erased_ || (!includeInactive && !o->ActiveInHierarchy())) continue;
        for (auto* c : o->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (auto& o : objects_) {
        if (o->erased_ || (!includeInactive && !o->ActiveInHierarchy())) continue;
        if (auto* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::Running() const {
    const auto& items = RunningKind(std::type_index(typeid(T)), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    std::vector<T*> out;
    out.reserve(items.size());
    for (Component* c : items) out.push_back(static_cast<T*>(c));
    return out;
}

template <class F>
void Scene::ForEachRunning(F&& f) {
    PrepareRunning();
    ++runningPasses_;
    // By index: the list keeps its length during the pass (leavers leave holes).
    for (size_t i = 0; i < running_.size(); ++i)
        if (Component* c = running_[i]) f(*c);
    --runningPasses_;
}

template <class S>
S* Scene::GetSystem() const {
    for (auto& [t, s] : systems_)
        if (t == std::type_index(typeid(S))) return static_cast<S*>(s.get());
    return nullptr;
}

template <class S, class... A>
S& Scene::System(A&&... args) {
    if (auto* s = GetSystem<S>()) return *s;
    auto s = std::make_unique<S>(std::forward<A>(args)...);
    S& ref = *s;
    systems_.emplace_back(std::type_index(typeid(S)), std::move(s));
    return ref;
}

}  // namespace eng
