#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Lifecycle.h"

namespace eng {

Scene::Scene(std::string name, int buildIndex, bool dormant)
    : name_(std::move(name)), buildIndex_(buildIndex), dormant_(dormant) {}

Scene::~Scene() {
    // Systems (physics) go after the objects whose components unregister from them.
    objects_.clear();
    systems_.clear();
}

GameObject* Scene::CreateObject(const std::string& name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(name, this);
    GameObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->erased_ && !o->transform().Parent()) out.push_back(o.get());
    return out;
}

GameObject* Scene::Find(const std::string& path) const {
    std::string first = path.substr(0, path.find('/'));
    std::string rest = path.size() > first.size() ? path.substr(first.size() + 1) : "";
    GameObject* fallback = nullptr;
    for (auto& o : objects_) {
        if (o->erased_ || o->destroyRequested_ || o->Name() != first) continue;
        GameObject* hit = o.get();
        if (!rest.empty()) {
            Transform* t = o->transform().Find(rest);
            hit = t ? &t->gameObject() : nullptr;
        }
        if (!hit) continue;
        if (hit->ActiveInHierarchy()) return hit;
        if (!fallback) fallback = hit;
    }
    return fallback;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (!o->erased_ && o->ActiveInHierarchy() && o->CompareTag(tag)) return o.get();
    return nullptr;
}

void Scene::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // By reference: a hook may destroy objects or move them to the persistent scene.
    std::vector<Ref<GameObject>> snapshot;
    snapshot.reserve(objects_.size());
    for (auto& o : objects_) snapshot.emplace_back(o.get());
    for (auto& r : snapshot)
        if (r && r->GetScene() == this && r->ActiveInHierarchy()) Lifecycle::Activate(*r);
}

void Scene::AdoptObject(std::unique_ptr<GameObject> obj) { objects_.push_back(std::move(obj)); }

std::unique_ptr<GameObject> Scene::ReleaseObject(GameObject* obj) {
    for (auto it = objects_.begin(); it != objects_.end(); ++it) {
        if (it->get() == obj) {
            auto owned = std::move(*it);
            objects_.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void Scene::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    // Starts may queue further starts; those run in the next pass.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& r : batch) {
        Component* c = r.Get();
        if (!c || c->Started()) continue;
        if (!c->IsActiveAndEnabled()) {
            pendingStart_.push_back(r);  // waits for it to be shown again
            continue;
        }
        c->started_ = true;
        c->OnStart();
    }
}

void Scene::Compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    for (auto& o : objects_) {
        if (o->erased_) continue;
        auto& comps = o->components_;
        comps.erase(std::remove_if(comps.begin(), comps.end(),
                                   [](auto& c) { return c->IsDestroyed(); }),
                    comps.end());
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](auto& o) { return o->erased_; }),
                   objects_.end());
}

void Scene::DestroyAllNow() {
    for (auto& r : RootObjects()) Lifecycle::DestroyNow(*r);
    needsCompaction_ = true;
    Compact();
}

}  // namespace eng
