#pragma once
// The engine's side of the component hooks: when created, enabled, disabled and destroyed.
namespace eng {

class Component;
class GameObject;

class Lifecycle {
public:
    static bool IsLive(const GameObject& obj);
    static void Create(Component& c);
    static void Enable(Component& c);
    // byHiding: the object went inactive, which also stops the component's sequences.
    static void Disable(Component& c, bool byHiding);
    static void Activate(GameObject& obj);
    static void Deactivate(GameObject& obj);
    // Runs the destruction hooks of obj and its descendants and detaches them; the scene frees them.
    static void DestroyNow(GameObject& obj);
    static void DestroyNow(Component& c);

private:
    // parentGoing: the parent is being destroyed too and drops its whole child list itself.
    static void DestroyTree(GameObject& obj, bool parentGoing);
};

}  // namespace eng
