#pragma once
// GameObject: a named, tagged node of a scene with a Transform and components. Active in the
// hierarchy = itself and every ancestor active. Owned by its Scene.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"

namespace eng {

class Component;
class Scene;

class GameObject final : public Object {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int Layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* GetScene() const { return scene_; }
    // Destroy has been asked for (it takes effect at the end of the frame).
    bool IsDestroyed() const { return destroyRequested_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    // By class name (as TypeInfo names it).
    Component* GetComponent(const std::string& typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The first active object with this name (or path a/b/c) in the loaded scenes.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // For the engine.
    Component* AttachComponent(std::unique_ptr<Component> c, const TypeInfo& type);
    void OnParentChanged();
    void RefreshActiveInHierarchy();
    void SetActiveInHierarchyFlag(bool a) { activeInHierarchy_ = a; }
    void SetSceneInternal(Scene* s) { scene_ = s; }

private:
    friend class Scene;
    friend class Lifecycle;
    friend class Cloner;
    friend class SceneContext;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool erased_ = false;  // its hooks have run; freed when the scene compacts
    Scene* scene_;
    uint64_t order_ = 0;  // place in its scene's object list, for the running list's order
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Copies an object's hierarchy (a template or a live object) into a scene: the parent's scene,
// else the active scene. References inside the copied hierarchy point into the copy; the copy's
// name is the original's followed by "(Clone)".
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& component, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);

// Destruction is deferred to the end of the frame (or after `delaySeconds` of scaled time).
void Destroy(GameObject* obj, float delaySeconds = 0);
void Destroy(Component* c, float delaySeconds = 0);
// Runs the destruction hooks now; memory is freed at the end of the frame. For builders and tools.
void DestroyImmediate(GameObject* obj);
// Keeps a root object (and its hierarchy) across scene loads.
void MakePersistent(GameObject* obj);

}  // namespace eng

#include "engine/scene/Component.h"

namespace eng {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T*>(AttachComponent(std::move(c), TypeOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : transform_.Children())
        if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto* child : transform_.Children())
        for (auto* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Instantiate(const T& component, const Vec3& position, const Quat& rotation, Transform* parent) {
    const GameObject& src = component.gameObject();
    GameObject* copy = Instantiate(src, position, rotation, parent);
    // The component at the same place in the copy.
    size_t index = 0;
    for (; index < src.Components().size(); ++index)
        if (src.Components()[index].get() == &component) break;
    if (!copy || index >= copy->Components().size()) return nullptr;
    return dynamic_cast<T*>(copy->Components()[index].get());
}

}  // namespace eng
