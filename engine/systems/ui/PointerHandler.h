#pragma once
// PointerHandler: a component that takes pointer events also derives from this (buttons,
// toggles, scroll views, on-screen driving controls). Every pointer (the mouse, each finger)
// is its own press, so two fingers on two controls press both.
#include "engine/base/Math.h"

namespace eng {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0};       // screen pixels, origin bottom-left
    Vec2 delta{0};          // since the previous event of this pointer
    Vec2 pressPosition{0};
    float canvasScale = 1;  // screen pixels per canvas unit of the canvas that was hit
    bool dragging = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // false: the pointer passes to the next handler above (a disabled button still blocks).
    virtual bool AcceptsPointer() const { return true; }
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Released over the same handler it went down on, without a drag in between.
    virtual void OnPointerClick(const PointerEventData&) {}
    // Handlers that scroll or slide say so; a drag then goes to them even from a child button.
    virtual bool WantsDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // The pointer slid onto / off the handler while down (held buttons like gas pedals use it).
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
};

}  // namespace eng
