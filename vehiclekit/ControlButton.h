#pragma once
// One on-screen driving button. Pressed while a pointer (finger or mouse) that went down on it is
// held; when `responds` is off it ignores presses, lets go, and is drawn greyed out.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/systems/ui/PointerHandler.h"

namespace vk {

class ControlButton : public eng::Component, public eng::PointerHandler {
public:
    bool responds = true;
    eng::Color normalColor{1, 1, 1, 0.85f};
    // Held: the button's own colour darkened by this factor (its icon and text stay readable).
    float pressedShade = 0.65f;
    eng::Color disabledColor{0.45f, 0.45f, 0.45f, 0.5f};

    bool Pressed() const { return responds && !pointers_.empty(); }
    float Value() const { return Pressed() ? 1.0f : 0.0f; }
    void SetResponds(bool on);

    // Pointer events (from the on-screen controls' hit testing or a test).
    void PointerDown(int pointerId);
    void PointerUp(int pointerId);
    bool HeldBy(int pointerId) const;
    void ReleaseAll() { pointers_.clear(); }

    // From the event system: a finger or the mouse went down on the button, lifted, or slid off
    // and back onto it while held.
    void OnPointerDown(const eng::PointerEventData& e) override { PointerDown(e.pointerId); }
    void OnPointerUp(const eng::PointerEventData& e) override { PointerUp(e.pointerId); }
    void OnPointerEnter(const eng::PointerEventData& e) override { PointerDown(e.pointerId); }
    void OnPointerExit(const eng::PointerEventData& e) override { PointerUp(e.pointerId); }

    void OnDisable() override { pointers_.clear(); }
    void OnUpdate() override { RefreshLook(); }

    static void Describe(eng::ClassInfo<ControlButton>& c);

private:
    void RefreshLook();
    std::vector<int> pointers_;
};

}  // namespace vk
