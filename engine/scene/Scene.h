#pragma once
// Scene: owns its game objects and its per-scene systems. A dormant scene (the template holder)
// never runs hooks; a scene being built defers them until its builder has wired every field.
#include <memory>
#include <string>
#include <typeindex>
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

    // Hooks wait until the outermost EndBuild, which creates every object built meanwhile.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    template <class S> S* GetSystem() const;
    template <class S, class... A> S& System(A&&... args);  // created on first use

    // For the engine.
    void AdoptObject(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> ReleaseObject(GameObject* obj);
    void QueueStart(Component* c) { pendingStart_.emplace_back(c); }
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
