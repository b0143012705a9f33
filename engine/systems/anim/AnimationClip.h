#pragma once
// AnimationClip: key-frame curves on properties of an object and its children, and events that
// call a described method by name at a set time. Clips are shared, immutable once built:
//   auto clip = std::make_shared<AnimationClip>("slide_in");
//   clip->SetCurve("Panel", "localPosition.x", Curve::Linear({{0, -400}, {0.5f, 0}}));
//   clip->AddEvent(0.5f, "AnimEnded");
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/scene/TypeInfo.h"

namespace eng {

class GameObject;

enum class WrapMode {
    Once,          // plays to the end (or back to the start), holds that pose and stops
    Loop,          // starts over
    PingPong,      // back and forth
    ClampForever,  // holds the last pose and keeps playing
};

struct AnimationEvent {
    float time = 0;
    std::string method;
    MethodArg arg;
};

struct AnimationBinding {
    std::string path;      // "" for the animated object itself, else a child path "a/b"
    std::string property;  // see AnimatedProperty
    Curve curve;
};

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string n, WrapMode mode = WrapMode::Once)
        : name(std::move(n)), wrapMode(mode) {}

    std::string name;
    WrapMode wrapMode = WrapMode::Once;

    AnimationClip& SetCurve(const std::string& path, const std::string& property, Curve curve);
    AnimationClip& AddEvent(float time, const std::string& method, MethodArg arg = {});
    // The length: set explicitly, else the last key or event time.
    void SetLength(float seconds) { length_ = seconds; }
    float Length() const;

    const std::vector<AnimationBinding>& Bindings() const { return bindings_; }
    const std::vector<AnimationEvent>& Events() const { return events_; }

    // Puts the hierarchy under `root` in the pose at `time` (already wrapped into 0..Length()).
    void Sample(GameObject& root, float time) const;
    // Calls every component of `root` that describes the event's method (logs when none does).
    static void Fire(GameObject& root, const AnimationEvent& e);

private:
    std::vector<AnimationBinding> bindings_;
    std::vector<AnimationEvent> events_;
    float length_ = -1;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace eng
