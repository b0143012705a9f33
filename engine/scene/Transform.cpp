/*
 * Keeps each transform's pose relative to its parent and computes the world pose only when it is
 * read. Setters store local values and call MarkDirty, which spreads down the tree; LocalToWorld
 * then rebuilds the cached matrix and rotation, asking the parent first. World-space setters
 * convert through the parent and end in the local ones. parent_ and children_ mirror each other,
 * so both must change together, as SetParent does.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace eng {

void Transform::MarkDirty() {
    // A clean transform has clean ancestors, so a dirty one already has dirty descendants.
    if (dirty_ && hasChanged_) return;
    // hasChanged_ guards the queue: reading the pose clears dirty_ but not hasChanged_, so a
    // transform moved, read and moved again is queued once.
    if (!hasChanged_ && changeQueue_) changeQueue_->push_back(this);
    dirty_ = true;
    hasChanged_ = true;
    for (auto* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    // Normalizing stops rounding errors from building up over repeated turns and distorting the
    // matrix.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkDirty();
}
void Transform::SetLocalPose(const Vec3& p, const Quat& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

const Mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation: with scale 2, no rotation and
        // position (5,0,0), the local point (1,0,0) lands at (7,0,0).
        Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1), localScale_);
        if (parent_) {
            // Asking the parent cleans it before this one is marked clean, which keeps the rule
            // MarkDirty relies on. Rotation is cached separately because the matrix also carries
            // scale.
            world_ = parent_->LocalToWorld() * local;
            worldRotation_ = glm::normalize(parent_->Rotation() * localRotation_);
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

Quat Transform::Rotation() const {
    // Called for its side effect: it refreshes worldRotation_ when dirty.
    LocalToWorld();
    return worldRotation_;
}

Vec3 Transform::LossyScale() const {
    const Mat4& m = LocalToWorld();
    // Lengths are never negative, so a mirrored scale of -2 reads back as 2.
    return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

void Transform::SetPosition(const Vec3& p) {
    if (parent_) SetLocalPosition(parent_->InverseTransformPoint(p));
    else SetLocalPosition(p);
}

void Transform::SetRotation(const Quat& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left. With parent
    // and target both turned 90 degrees about Y, the local rotation is identity.
    if (parent_) SetLocalRotation(glm::inverse(parent_->Rotation()) * q);
    else SetLocalRotation(q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    if (parent_) SetLocalPose(parent_->InverseTransformPoint(p), glm::inverse(parent_->Rotation()) * q);
    else SetLocalPose(p, q);
}

void Transform::Translate(const Vec3& d, Space space) {
    if (space == Space::World) SetPosition(Position() + d);
    else SetPosition(Position() + TransformDirection(d));
}

void Transform::Rotate(const Vec3& euler, Space space) {
    Quat r = math::Euler(euler);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * r);
    else SetRotation(r * Rotation());
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat r = math::AngleAxis(degrees, axis);
    // Turns the offset from the point and the orientation by the same amount: at (1,0,0), 180
    // degrees about Y around the origin leads to (-1,0,0).
    SetPositionAndRotation(point + r * (Position() - point), r * Rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 d = target - Position();
    // A target this close gives no usable direction, so the rotation is kept.
    if (glm::length(d) < 1e-6f) return;
    SetRotation(math::LookRotation(d, up));
}

// Only unlinks: the local pose, the dirty mark and the owner's notification are left to SetParent.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so it also rejects parenting to oneself. A cycle
    // would make LocalToWorld and Root run without end.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // never under one's own descendant
    // The world pose must be read before detaching, while it still follows from the old parent.
    // Without keepWorldPose the local values stay and apply under the new parent.
    Vec3 wp = Position();
    Quat wr = Rotation();
    Vec3 ws = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(wp);
            localRotation_ = glm::normalize(glm::inverse(parent_->Rotation()) * wr);
            Vec3 ps = parent_->LossyScale();
            // A world scale of 6 under a parent scale of 2 becomes 3. Where the parent's scale is
            // 0 the world value is kept, avoiding a division by zero.
            localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                           ps.z != 0 ? ws.z / ps.z : ws.z};
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    dirty_ = false;  // force the full descent below
    hasChanged_ = false;
    MarkDirty();
    // Called last, when the links and the pose are final.
    owner_.OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[index];
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    // Each round takes one part of the path and looks among direct children only, the first match
    // winning: "Arm/Hand" finds Arm here, then Hand under it. A missing part gives null, and a
    // trailing slash looks for a child with an empty name.
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (auto* c : cur->children_)
            if (c->owner_.Name() == part) { next = c; break; }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::FindDeep(const std::string& name) const {
    for (auto* c : children_) {
        if (c->owner_.Name() == name) return c;
        // The search is depth first, so a match deep under the first child beats a later direct
        // child. The transform itself is not tested.
        if (auto* d = c->FindDeep(name)) return d;
    }
    return nullptr;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk begins with this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index applies to the list without this transform: moving A to 2 in A, B, C gives B, C,
    // A. Values out of range go to the nearest end. Order does not affect the pose, so nothing is
    // marked dirty.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
}

}  // namespace eng
