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
    raw->order_ = nextObjectOrder_++;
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

void Scene::AdoptObject(std::unique_ptr<GameObject> obj) {
    // At the end of the object list, so at the end of the running order too.
    obj->order_ = nextObjectOrder_++;
    GameObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    for (auto& c : raw->components_)
        if (c->enableCalled_ && !c->destroyed_) AddRunning(c.get());
}

std::unique_ptr<GameObject> Scene::ReleaseObject(GameObject* obj) {
    for (auto it = objects_.begin(); it != objects_.end(); ++it) {
        if (it->get() == obj) {
            for (auto& c : obj->components_) RemoveRunning(c.get());
            DropStaleJoiners();  // the other scene may list them next: nothing of them stays here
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
        // One hidden or disabled since it was queued leaves the queue: showing or enabling it
        // queues it again, so hidden objects cost the start pass nothing.
        if (!c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        c->OnStart();
    }
}

uint64_t Scene::NextComponentSeq() {
    static uint64_t next = 1;
    return next++;
}

void Scene::AddRunning(Component* c) {
    if (c->runSlot_ != -1) return;
    c->runSlot_ = kRunPending;
    runningAdds_.push_back(c);
    ++runningVersion_;
}

void Scene::RemoveRunning(Component* c) {
    if (c->runSlot_ == -1) return;
    if (c->runSlot_ == kRunPending) {
        // Left in the joiners' list and dropped when it is merged: no search per removal, so
        // tearing down many objects that never ran a frame stays linear.
        runningAddsStale_ = true;
    } else if (size_t(c->runSlot_) < running_.size() && running_[c->runSlot_] == c) {
        running_[c->runSlot_] = nullptr;
        runningHoles_ = true;
    }
    c->runSlot_ = -1;
    ++runningVersion_;
}

void Scene::DropStaleJoiners() {
    if (!runningAddsStale_) return;
    runningAddsStale_ = false;
    // A component that left and joined again is listed twice: keep one.
    std::vector<Component*> keep;
    keep.reserve(runningAdds_.size());
    for (Component* c : runningAdds_)
        if (c->runSlot_ == kRunPending) {
            c->runSlot_ = kRunKept;
            keep.push_back(c);
        }
    for (Component* c : keep) c->runSlot_ = kRunPending;
    runningAdds_ = std::move(keep);
}

void Scene::PrepareRunning() {
    if (runningPasses_ > 0 || (runningAdds_.empty() && !runningHoles_)) return;
    DropStaleJoiners();
    if (runningHoles_) running_.erase(std::remove(running_.begin(), running_.end(), nullptr), running_.end());
    runningHoles_ = false;
    auto before = [](const Component* a, const Component* b) {
        if (a->owner_->order_ != b->owner_->order_) return a->owner_->order_ < b->owner_->order_;
        return a->seq_ < b->seq_;
    };
    if (!runningAdds_.empty()) {
        std::sort(runningAdds_.begin(), runningAdds_.end(), before);
        size_t mid = running_.size();
        running_.insert(running_.end(), runningAdds_.begin(), runningAdds_.end());
        runningAdds_.clear();
        std::inplace_merge(running_.begin(), running_.begin() + mid, running_.end(), before);
    }
    for (size_t i = 0; i < running_.size(); ++i) running_[i]->runSlot_ = int(i);
}

const std::vector<Component*>& Scene::RunningKind(std::type_index kind, bool (*is)(Component*)) const {
    const_cast<Scene*>(this)->PrepareRunning();
    KindList& list = kinds_[kind];
    if (list.version == runningVersion_) return list.items;
    list.version = runningVersion_;
    list.items.clear();
    for (Component* c : running_)
        if (c && is(c)) list.items.push_back(c);
    // Mid-pass joiners are not merged yet; they come last until the next pass.
    const_cast<Scene*>(this)->DropStaleJoiners();
    for (Component* c : runningAdds_)
        if (is(c)) list.items.push_back(c);
    return list.items;
}

void Scene::Compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    DropStaleJoiners();  // before the components it may list are freed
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
