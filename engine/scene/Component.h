#pragma once
// Component: a behaviour attached to a game object. Subclasses override the hooks they need; the
// engine calls them in the order of docs/frame-order.md.
#include <cstdint>
#include <string>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/Sequence.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    // A copy keeps the enabled flag and nothing of the original's life: it has not been created
    // or started, owns no sequences and belongs to no object until Instantiate attaches it.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    template <class T> T* GetComponent() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    const TypeInfo& Type() const { return *type_; }

    // Timed sequences owned by this component.
    SequenceHandle StartSequence(Sequence seq);
    void StopSequence(SequenceHandle h);
    void StopAllSequences();

    // Delayed calls of a method described with ClassInfo::Method, by name, in scaled time.
    void Invoke(const std::string& method, float delaySeconds);
    void InvokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;
    // Calls a described method now; false when the class has no such method.
    bool CallMethod(const std::string& method, const MethodArg& arg = {});

    // --- Hooks ---
    // When the object is created (made or copied into a scene while active in the hierarchy, or
    // else when first shown): once.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first frame update, when active and enabled.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnFocus(bool focused) {}
    // Immediate-mode pass for debug labels (see DebugGui).
    virtual void OnDebugGui() {}

    // Lifecycle state, for the engine.
    bool Created() const { return created_; }
    bool Started() const { return started_; }
    bool IsDestroyed() const { return destroyed_; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Cloner;
    friend class Scene;
    friend class Scheduler;

    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroyed_ = false;
    // A sequence or a delayed call was started for it once: until then stopping and cancelling
    // (which every hiding and destruction does) have nothing to look for in the schedule.
    bool scheduled_ = false;
    uint64_t seq_ = 0;     // attach order, for the scene's running list
    int runSlot_ = -1;     // where the scene's running list holds it (kRunPending: not merged yet)
};

}  // namespace eng

#include "engine/scene/GameObject.h"

template <class T>
T* eng::Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
