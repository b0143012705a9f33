/*
 * Holds curves and timed events, and turns them into poses and method calls. Sample evaluates the
 * curves at one time, writing ordinary properties at once and collecting transform channels per
 * object to write at the end. Fire is separate: the player picks the events that are due and
 * passes them in singly. No playback position is kept here, so players can share a clip.
 */
#include "engine/systems/anim/AnimationClip.h"

#include <algorithm>
#include <map>

#include "engine/systems/anim/AnimatedProperty.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

// A path and property pair has at most one curve; setting it again replaces the old one in place.
AnimationClip& AnimationClip::SetCurve(const std::string& path, const std::string& property,
                                       Curve curve) {
    for (auto& b : bindings_)
        if (b.path == path && b.property == property) {
            b.curve = std::move(curve);
            return *this;
        }
    bindings_.push_back({path, property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, const std::string& method, MethodArg arg) {
    events_.push_back({time, method, std::move(arg)});
    // The stable sort keeps events with equal times in the order they were added.
    std::stable_sort(
        events_.begin(), events_.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

float AnimationClip::Length() const {
    // Any negative value means no explicit length, so SetLength(0) does count as one. Without it,
    // a last key at 0.5 and an event at 0.8 give 0.8.
    if (length_ >= 0) return length_;
    float l = 0;
    for (auto& b : bindings_)
        if (!b.curve.Empty()) l = std::max(l, b.curve.Keys().back().time);
    for (auto& e : events_) l = std::max(l, e.time);
    return l;
}

namespace {
// The flags record which groups a curve wrote, so the others are never set back on the transform.
struct PendingPose {
    Vec3 position, euler, scale;
    bool pos = false, rot = false, scl = false;
};

// Writes component `axis` ('x', 'y', 'z') of v.
bool SetAxis(Vec3& v, char axis, float value) {
    switch (axis) {
        case 'x':
            v.x = value;
            return true;
        case 'y':
            v.y = value;
            return true;
        case 'z':
            v.z = value;
            return true;
        default:
            return false;
    }
}
}  // namespace

void AnimationClip::Sample(GameObject& root, float time) const {
    // Transform channels of one object are gathered and set once, so animating only the y
    // rotation keeps the other two angles exactly.
    std::map<GameObject*, PendingPose> poses;
    for (auto& b : bindings_) {
        if (b.curve.Empty()) continue;
        GameObject* target = &root;
        if (!b.path.empty()) {
            Transform* t = root.transform().Find(b.path);
            // A path with no matching child skips that curve and leaves the rest of the pose
            // working.
            if (!t) continue;
            target = &t->gameObject();
        }
        float v = b.curve.Evaluate(time);
        if (!AnimatedProperty::IsTransformChannel(b.property)) {
            AnimatedProperty::Apply(*target, b.property, v);
            continue;
        }
        auto [it, fresh] = poses.try_emplace(target);
        PendingPose& p = it->second;
        // The current values fill the axes no curve drives: at position (1, 2, 3), a
        // localPosition.x curve giving 5 yields (5, 2, 3).
        if (fresh) {
            const Transform& tf = target->transform();
            p.position = tf.LocalPosition();
            p.scale = tf.LocalScale();
        }
        // The last character names the axis. SetAxis refuses anything but x, y or z, which leaves
        // the group's flag as it was.
        char axis = b.property.back();
        if (b.property.rfind("localPosition.", 0) == 0)
            p.pos |= SetAxis(p.position, axis, v);
        else if (b.property.rfind("localScale.", 0) == 0)
            p.scl |= SetAxis(p.scale, axis, v);
        else {
            // Angles are read only until the first one is written; reading them again would
            // discard the axes already set in this pose.
            if (!p.rot) p.euler = target->transform().LocalEulerAngles();
            p.rot |= SetAxis(p.euler, axis, v);
        }
    }
    for (auto& [obj, p] : poses) {
        Transform& tf = obj->transform();
        if (p.pos) tf.SetLocalPosition(p.position);
        if (p.rot) tf.SetLocalEulerAngles(p.euler);
        if (p.scl) tf.SetLocalScale(p.scale);
    }
}

void AnimationClip::Fire(GameObject& root, const AnimationEvent& e) {
    bool handled = false;
    // By index: a handler may add components.
    for (size_t i = 0; i < root.Components().size(); ++i) {
        Component* c = root.Components()[i].get();
        // Checked at each step because a handler called earlier in this loop may have destroyed a
        // later component.
        if (c->IsDestroyed() || !c->Type().Method(e.method)) continue;
        c->CallMethod(e.method, e.arg);
        handled = true;
    }
    if (!handled)
        Log::Warning("Animation: no component of ", root.Name(), " has a method ", e.method);
}

}  // namespace eng
