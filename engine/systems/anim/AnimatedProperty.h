#pragma once
// The properties an animation clip can drive, by name. The transform's own are built in:
//   "localPosition.x|y|z", "localEulerAngles.x|y|z", "localScale.x|y|z", "active" (> 0.5 shown).
// Every described field of a component is animatable as "Class.field", and one element of a
// described vector or colour as "Class.field.x|y|z|w" or ".r|g|b|a": the UI's "Image.color.a",
// "CanvasGroup.alpha", "Image.fillAmount", "RectTransform.anchoredPosition.x", or a game
// component's own number. A property that needs more than setting a field registers a setter:
//   AnimatedProperty::Register("Light.flicker", [](GameObject& o, float v) { ...; return true; });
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
