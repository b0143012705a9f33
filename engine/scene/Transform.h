#pragma once
// Transform: an object's local pose (position, rotation, scale) under its parent, with world
// getters and setters. World matrices are cached and recomputed only after a change above.
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Local pose.
    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    Vec3 LocalEulerAngles() const { return math::ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(math::Euler(e)); }
    void SetLocalPose(const Vec3& p, const Quat& q);

    // World pose.
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetPositionAndRotation(const Vec3& p, const Quat& q);
    Vec3 EulerAngles() const { return math::ToEuler(Rotation()); }
    void SetEulerAngles(const Vec3& e) { SetRotation(math::Euler(e)); }

    Vec3 Forward() const { return Rotation() * math::kForward; }
    Vec3 Right() const { return Rotation() * math::kRight; }
    Vec3 Up() const { return Rotation() * math::kUp; }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vec3 TransformPoint(const Vec3& p) const { return Vec3(LocalToWorld() * Vec4(p, 1)); }
    Vec3 InverseTransformPoint(const Vec3& p) const { return Vec3(WorldToLocal() * Vec4(p, 1)); }
    Vec3 TransformDirection(const Vec3& d) const { return Rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(Rotation()) * d; }
    Vec3 TransformVector(const Vec3& v) const { return Vec3(LocalToWorld() * Vec4(v, 0)); }

    void Translate(const Vec3& d, Space space = Space::Self);
    void Rotate(const Vec3& euler, Space space = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& target, const Vec3& up = math::kUp);

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    // keepWorldPose: the object stays where it is in the world; otherwise its local pose is kept.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    int ChildCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names joined by '/'.
    Transform* Find(const std::string& path) const;
    // Any descendant by name, depth first.
    Transform* FindDeep(const std::string& name) const;
    Transform* Root();
    bool IsChildOf(const Transform& other) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    const std::vector<Transform*>& Children() const { return children_; }

    // Raised by any change of the world pose; cleared by whoever syncs from it (physics).
    bool HasChanged() const { return hasChanged_; }
    // While set, the first change after each ClearChanged appends this transform to `queue`,
    // so the one who syncs learns what moved without looking at everything (physics watches
    // its static colliders this way).
    void SetChangeQueue(std::vector<const Transform*>* queue) const { changeQueue_ = queue; }
    void ClearChanged() const {
        LocalToWorld();  // a clean pose keeps the dirty-implies-changed rule of MarkDirty
        hasChanged_ = false;
    }

private:
    friend class GameObject;
    friend class Cloner;
    friend class Lifecycle;
    void MarkDirty();
    void DetachFromParent();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable bool dirty_ = true;
    mutable bool hasChanged_ = true;
    mutable std::vector<const Transform*>* changeQueue_ = nullptr;
};

}  // namespace eng
