#include "engine/scene/Lifecycle.h"

#include "engine/scene/SceneContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

bool Lifecycle::IsLive(const GameObject& obj) {
    return obj.GetScene() && obj.GetScene()->IsLive() && !obj.erased_;
}

void Lifecycle::Create(Component& c) {
    if (c.created_ || c.destroyed_) return;
    c.created_ = true;
    c.OnCreate();
}

void Lifecycle::Enable(Component& c) {
    if (c.enableCalled_ || !c.enabled_ || c.destroyed_ || !c.created_) return;
    if (!c.owner_->ActiveInHierarchy()) return;
    c.enableCalled_ = true;
    c.owner_->GetScene()->AddRunning(&c);
    if (!c.started_) c.owner_->GetScene()->QueueStart(&c);
    c.OnEnable();
}

void Lifecycle::Disable(Component& c, bool byHiding) {
    // With no engine running (a test's own scene, teardown) no sequence can be running.
    if (byHiding && SceneContext::HasCurrent()) SceneContext::Current().Sequences().StopAll(c);
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    if (Scene* s = c.owner_->GetScene()) s->RemoveRunning(&c);
    c.OnDisable();
}

void Lifecycle::Activate(GameObject& obj) {
    if (!IsLive(obj)) return;
    // Index loops: a hook may add components.
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        if (!obj.ActiveInHierarchy()) return;  // a hook hid it again
        Create(c);
        Enable(c);
    }
}

void Lifecycle::Deactivate(GameObject& obj) {
    if (!IsLive(obj)) return;
    for (size_t i = 0; i < obj.components_.size(); ++i) Disable(*obj.components_[i], true);
}

void Lifecycle::DestroyNow(Component& c) {
    if (c.destroyed_) return;
    bool live = c.owner_ && IsLive(*c.owner_);
    if (live) Disable(c, true);
    if (SceneContext::HasCurrent()) {  // none running: nothing was scheduled
        SceneContext::Current().Sequences().StopAll(c);
        SceneContext::Current().Sequences().CancelInvoke(c, "");
    }
    c.destroyed_ = true;
    if (c.owner_ && c.owner_->GetScene()) c.owner_->GetScene()->RemoveRunning(&c);
    if (live && c.created_) c.OnDestroy();
    c.Kill();
    if (c.owner_ && c.owner_->GetScene()) c.owner_->GetScene()->MarkForCompaction();
}

void Lifecycle::DestroyNow(GameObject& obj) { DestroyTree(obj, false); }

void Lifecycle::DestroyTree(GameObject& obj, bool parentGoing) {
    if (obj.erased_) return;
    obj.destroyRequested_ = true;
    for (size_t i = 0; i < obj.components_.size(); ++i) DestroyNow(*obj.components_[i]);
    // Children by copy: a hook may reparent or destroy one. Those still here go with this object
    // and are dropped from its list all at once below: detaching each alone would cost a search
    // of the list per child, quadratic in a large hierarchy.
    auto children = obj.transform_.Children();
    for (auto* child : children)
        if (child->parent_ == &obj.transform_) DestroyTree(child->gameObject(), true);
    for (auto* child : obj.transform_.children_) child->parent_ = nullptr;
    obj.transform_.children_.clear();
    if (!parentGoing) obj.transform_.DetachFromParent();
    obj.erased_ = true;
    obj.Kill();
    if (obj.scene_) obj.scene_->MarkForCompaction();
}

}  // namespace eng
