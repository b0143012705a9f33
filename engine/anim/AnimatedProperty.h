#pragma once
// The properties an animation clip can drive, by name. The transform's own are built in:
//   "localPosition.x|y|z", "localEulerAngles.x|y|z", "localScale.x|y|z", "active" (> 0.5 shown).
// Other modules register theirs, named "Component.property[.part]", for example the UI's
// "Image.color.a", "CanvasGroup.alpha", "Image.fillAmount", "RectTransform.anchoredPosition.x":
//   AnimatedProperty::Register("CanvasGroup.alpha", [](GameObject& o, float v) {
//       auto* g = o.GetComponent<CanvasGroup>(); if (!g) return false; g->alpha = v; return true; });
#include <functional>
#include <string>

namespace eng {

class GameObject;

class AnimatedProperty {
public:
    // Sets the property on the object; false when the object lacks what it needs.
    using Setter = std::function<bool(GameObject&, float)>;

    static void Register(const std::string& name, Setter setter);
    static bool IsKnown(const std::string& name);
    // False for an unknown name or an object without the property.
    static bool Apply(GameObject& target, const std::string& name, float value);
    // The transform's channels are gathered per object and set together (see AnimationClip).
    static bool IsTransformChannel(const std::string& name);
};

}  // namespace eng
