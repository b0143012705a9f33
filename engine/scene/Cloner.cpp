#include "engine/scene/Cloner.h"

#include "engine/scene/SceneContext.h"
#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace eng {

GameObject* Cloner::Copy(const GameObject& original, Scene& into, Transform* parent) {
    // 1. The original hierarchy, parents before children.
    std::vector<const GameObject*> nodes;
    std::vector<const Transform*> stack{&original.transform()};
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        nodes.push_back(&t->gameObject());
        auto& ch = t->Children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(*it);
    }

    // 2. A token for every copied object and component, so refs can be redirected before the
    //    copies exist.
    detail::TokenMap map;
    auto fresh = [] { return std::make_shared<LifeToken>(); };
    for (auto* n : nodes) {
        map[n->Token().get()] = fresh();
        for (auto& c : n->components_) map[c->Token().get()] = fresh();
    }

    // 3. Objects and transforms.
    std::vector<std::unique_ptr<GameObject>> copies;
    std::unordered_map<const GameObject*, GameObject*> objMap;
    for (auto* n : nodes) {
        auto copy = std::make_unique<GameObject>(n == &original ? n->name_ + "(Clone)" : n->name_, &into);
        copy->AdoptToken(map[n->Token().get()]);
        copy->tag_ = n->tag_;
        copy->layer_ = n->layer_;
        copy->activeSelf_ = n->activeSelf_;
        copy->activeInHierarchy_ = false;  // worked out once the copy is placed
        auto& t = copy->transform_;
        t.localPosition_ = n->transform_.localPosition_;
        t.localRotation_ = n->transform_.localRotation_;
        t.localScale_ = n->transform_.localScale_;
        if (n != &original) {
            GameObject* p = objMap.at(&n->transform_.Parent()->gameObject());
            t.parent_ = &p->transform_;
            p->transform_.children_.push_back(&t);
        }
        objMap[n] = copy.get();
        copies.push_back(std::move(copy));
    }

    // 4. Components, copied with the token map active so Ref members follow into the copy.
    detail::activeRemap = &map;
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (auto& c : nodes[i]->components_) {
            if (c->IsDestroyed()) continue;
            if (!c->type_->clone) {
                Log::Error("Instantiate: ", c->type_->name, " cannot be copied");
                continue;
            }
            auto cc = c->type_->clone(*c);
            cc->AdoptToken(map[c->Token().get()]);
            cc->owner_ = copies[i].get();
            cc->type_ = c->type_;
            cc->seq_ = Scene::NextComponentSeq();
            copies[i]->components_.push_back(std::move(cc));
        }
    }
    detail::activeRemap = nullptr;

    // 5. Into the scene, under the parent.
    GameObject* root = copies.front().get();
    for (auto& c : copies) into.AdoptObject(std::move(c));
    if (parent) {
        root->transform_.parent_ = parent;
        parent->children_.push_back(&root->transform_);
    }
    root->transform_.dirty_ = false;
    root->transform_.MarkDirty();
    return root;
}

// Marks the copied hierarchy active where it should be and runs its creation hooks.
static void Place(GameObject* root) {
    std::vector<Transform*> stack{&root->transform()};
    std::vector<GameObject*> order;
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        order.push_back(&t->gameObject());
        auto& ch = t->Children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(*it);
    }
    // Flags first, so hooks of the root already see active children.
    for (auto* o : order) {
        Transform* p = o->transform().Parent();
        bool active = o->ActiveSelf() && (!p || p->gameObject().ActiveInHierarchy());
        o->SetActiveInHierarchyFlag(active);
    }
    std::vector<Ref<GameObject>> refs(order.begin(), order.end());
    for (auto& r : refs)
        if (r && r->ActiveInHierarchy()) Lifecycle::Activate(*r);
}

// A copy goes into its parent's scene, else into the active one; logs when there is neither.
static Scene* InstantiateTarget(const GameObject& original, Transform* parent) {
    Scene* scene = parent ? parent->gameObject().GetScene()
                          : (SceneContext::HasCurrent() ? SceneContext::Current().Scenes().Active() : nullptr);
    if (!scene) Log::Error("Instantiate: no scene to copy ", original.Name(), " into");
    return scene;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    Scene* scene = InstantiateTarget(original, parent);
    if (!scene) return nullptr;
    GameObject* root = Cloner::Copy(original, *scene, parent);
    Place(root);
    return root;
}

GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
    Scene* scene = InstantiateTarget(original, parent);
    if (!scene) return nullptr;
    GameObject* root = Cloner::Copy(original, *scene, parent);
    root->transform().SetPositionAndRotation(position, rotation);
    Place(root);
    return root;
}

}  // namespace eng
