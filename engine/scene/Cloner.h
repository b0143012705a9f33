#pragma once
// Deep copy of an object hierarchy: objects, transforms and components, with references into
// the copied hierarchy redirected to the copy (through Ref's copy constructor and a token map).
namespace eng {

class GameObject;
class Scene;
class Transform;

class Cloner {
public:
    // The copy is built dormant and created (hooks) by the caller's scene rules.
    static GameObject* Copy(const GameObject& original, Scene& into, Transform* parent);
};

}  // namespace eng
