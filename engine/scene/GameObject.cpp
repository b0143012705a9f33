/*
 * Implements the node side of the scene graph: activation, attaching components, lookups,
 * destruction requests and moves between scenes. A change of flag or parent ends in
 * RefreshActiveInHierarchy, which caches the effective state and passes changes to Lifecycle,
 * whose hooks may call back in here. Objects stay owned by their Scene, so changing scene means
 * releasing the owning pointer from one list and adopting it into the other. The static lookups
 * and deferred destruction go through the current SceneContext.
 */
#include "engine/scene/GameObject.h"

#include "engine/base/Misuse.h"
#include "engine/scene/SceneContext.h"
#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace eng {

namespace {
// Every object of the subtree under (and including) `root`.
std::vector<GameObject*> SubtreeObjects(Transform& root) {
    std::vector<GameObject*> nodes;
    std::vector<Transform*> stack{&root};
    // A node is listed before its children are pushed, so a parent precedes its descendants in the
    // result.
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        nodes.push_back(&t->gameObject());
        for (auto* c : t->Children()) stack.push_back(c);
    }
    return nodes;
}
}  // namespace

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() {
    // Components die before the transform they point at.
    components_.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* p = transform_.Parent();
    // The parent's cached flag already covers its ancestors, so one step up is enough. With
    // activeSelf_ true under a hidden parent, the result is false.
    bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    // Stored before the hooks run, because Lifecycle::Enable and the children's own refresh read
    // this flag.
    activeInHierarchy_ = now;
    if (now) Lifecycle::Activate(*this);
    else Lifecycle::Deactivate(*this);
    // By copy: a hook may reparent.
    auto children = transform_.Children();
    // If a hook flipped this object again, the nested call has already updated the children, and
    // these calls then find nothing to change.
    for (auto* c : children) c->gameObject().RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
    Transform* p = transform_.Parent();
    if (p && p->gameObject().scene_ != scene_ && scene_ && p->gameObject().scene_) {
        // An object lives in its parent's scene.
        Scene* from = scene_;
        Scene* to = p->gameObject().scene_;
        // Gathered up front; each object has its own owning pointer in the scene, so descendants
        // must be moved one by one.
        std::vector<GameObject*> nodes = SubtreeObjects(transform_);
        for (auto* n : nodes) {
            auto owned = from->ReleaseObject(n);
            // Null when the old scene does not own the node, which is then left where it is.
            if (owned) {
                n->scene_ = to;
                to->AdoptObject(std::move(owned));
            }
        }
    }
    // Needed even within one scene, since the new parent may differ in visibility from the old
    // one.
    RefreshActiveInHierarchy();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c, const TypeInfo& type) {
    c->owner_ = this;
    c->type_ = &type;
    // Orders components of the same object in the scene's running list.
    c->seq_ = Scene::NextComponentSeq();
    Component* raw = c.get();
    // Stored before the hooks run, so OnCreate can already find the component on its object. The
    // raw pointer survives growth of the vector.
    components_.push_back(std::move(c));
    // Otherwise the hooks wait for a later Lifecycle::Activate, when the object is shown or its
    // scene finishes building.
    if (activeInHierarchy_ && Lifecycle::IsLive(*this)) {
        Lifecycle::Create(*raw);
        Lifecycle::Enable(*raw);
    }
    return raw;
}

Component* GameObject::GetComponent(const std::string& typeName) const {
    // Matches the exact type name, so asking for a base class does not find a derived one, unlike
    // the template overload.
    for (auto& c : components_)
        if (!c->IsDestroyed() && c->Type().name == typeName) return c.get();
    return nullptr;
}

static GameObject* FindIn(Scene* s, const std::string& path) {
    if (!s) return nullptr;
    GameObject* o = s->Find(path);
    // Scene::Find falls back to an inactive match, which is filtered out here.
    return o && o->ActiveInHierarchy() ? o : nullptr;
}

GameObject* GameObject::Find(const std::string& path) {
    if (ENG_MISUSE(!SceneContext::HasCurrent(), "GameObject::Find(\"", path, "\") with no engine running"))
        return nullptr;
    auto& sm = SceneContext::Current().Scenes();
    if (auto* o = FindIn(sm.Active(), path)) return o;
    return FindIn(&sm.Persistent(), path);
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    if (ENG_MISUSE(!SceneContext::HasCurrent(), "FindGameObjectsWithTag(\"", tag, "\") with no engine running"))
        return out;
    auto& sm = SceneContext::Current().Scenes();
    for (Scene* s : {sm.Active(), &sm.Persistent()}) {
        if (!s) continue;
        for (auto& o : s->Objects())
            if (!o->erased_ && !o->destroyRequested_ && o->ActiveInHierarchy() && o->tag_ == tag)
                out.push_back(o.get());
    }
    return out;
}

void Destroy(GameObject* obj, float delay) {
    if (!obj) return;
    // Objects outside a running scene (templates, a test's own scene with no engine) have no end
    // of frame to wait for: they go now.
    if (!SceneContext::HasCurrent() || !obj->GetScene() || !obj->GetScene()->IsLive()) {
        Lifecycle::DestroyNow(*obj);
        return;
    }
    // The delay counts only on this path; the immediate one above ignores it.
    SceneContext::Current().RequestDestroy(obj, delay);
}

void Destroy(Component* c, float delay) {
    if (!c) return;
    if (!SceneContext::HasCurrent() || !Lifecycle::IsLive(c->gameObject())) {  // as above
        Lifecycle::DestroyNow(*c);
        return;
    }
    SceneContext::Current().RequestDestroy(c, delay);
}

void DestroyImmediate(GameObject* obj) {
    if (obj) Lifecycle::DestroyNow(*obj);
}

void MakePersistent(GameObject* obj) {
    if (!obj) return;
    if (ENG_MISUSE(!SceneContext::HasCurrent(), "MakePersistent(\"", obj->Name(), "\") with no engine running"))
        return;
    // Given a child, the whole hierarchy from its root moves.
    Transform* root = obj->transform().Root();
    Scene& target = SceneContext::Current().Scenes().Persistent();
    Scene* from = root->gameObject().GetScene();
    if (from == &target || !from) return;
    std::vector<GameObject*> nodes = SubtreeObjects(*root);
    for (auto* n : nodes) {
        auto owned = from->ReleaseObject(n);
        if (!owned) continue;
        owned->SetSceneInternal(&target);
        target.AdoptObject(std::move(owned));
    }
    // Components of a copy built inside a scene under construction are created now.
    if (from->IsLive() == false && target.IsLive()) {
        // Their old scene's EndBuild skips objects that have left it. Components already created
        // or enabled are not run twice, as Lifecycle checks its flags.
        for (auto* n : nodes)
            if (n->ActiveInHierarchy()) Lifecycle::Activate(*n);
    }
}

}  // namespace eng
