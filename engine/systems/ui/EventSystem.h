#pragma once
// EventSystem: turns pointer changes (the mouse and every finger, from the PointerFeed or
// injected) into presses, drags and clicks on widgets. The topmost raycast target under a
// pointer catches it — canvases by sortingOrder, widgets in drawing order — and hands it to the
// nearest handler at or above it, so a panel blocks what lies under it and a hidden panel
// catches nothing. Each pointer keeps its own press: steering and gas work together.
#include <map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/systems/input/PointerFeed.h"
#include "engine/systems/ui/PointerHandler.h"

namespace eng {

class EventSystem {
public:
    static EventSystem& Get();

    // Once per frame: reads the current PointerFeed and processes its changes.
    void Update();
    // Processes one change now (tests, scripts, feeds that push).
    void Process(const PointerChange& change);
    void PointerDown(int id, const Vec2& screen) { Process({id, PointerPhase::Down, screen}); }
    void PointerMove(int id, const Vec2& screen) { Process({id, PointerPhase::Move, screen}); }
    void PointerUp(int id, const Vec2& screen) { Process({id, PointerPhase::Up, screen}); }

    // The topmost raycast target under a screen point, or nullptr.
    GameObject* RaycastTarget(const Vec2& screen);
    // The handler that a press at this point would reach, or nullptr.
    Component* HandlerAt(const Vec2& screen);
    bool IsPointerOverUi(const Vec2& screen) { return RaycastTarget(screen) != nullptr; }
    bool IsPointerDown(int id) const { return pointers_.count(id) > 0; }
    // The component a pointer pressed, or nullptr.
    Component* PressedBy(int id) const;

    GameObject* CurrentSelected() const { return selected_.Get(); }
    void SetSelected(GameObject* obj);

    // What a tap on the object does, without hit testing (scripts' `click`): down, up and
    // click on its first handler. False when it has none that accepts a pointer now.
    static bool ClickObject(GameObject& obj);
    // Where the object is drawn now, in screen pixels: its own raycast target, else the union
    // of those under it. False when it is hidden or draws no target (a tap could not find it).
    static bool DrawnRect(GameObject& obj, Rect& out);

    // Forgets every pointer (a new engine, a lost window).
    void Reset();

    // Minimum travel in screen pixels before a press becomes a drag.
    float dragThreshold = 10;

private:
    struct PointerState {
        Ref<Component> press;   // the handler that took the press
        Ref<Component> drag;    // the handler that takes a drag (maybe above the press)
        Ref<Component> over;    // handler under the pointer now
        Vec2 pressPosition{0}, last{0};
        float scale = 1;
        bool dragging = false;
        bool clickEligible = true;
    };
    static PointerHandler* AsHandler(Component* c);
    // The handler at or above `obj` that accepts a pointer, and the first one wanting drags.
    static void FindHandlers(GameObject* obj, Component*& press, Component*& drag);
    struct HitResult {
        GameObject* object = nullptr;
        float scale = 1;
    };
    HitResult Hit(const Vec2& screen);
    void CheckEngine();

    std::map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
    std::vector<PointerChange> scratch_;
    const void* engine_ = nullptr;
    long long lastFrame_ = -1;
};

}  // namespace eng
