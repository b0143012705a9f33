/*
 * Keeps the set of pointer ids holding a button and turns it into a pressed state and a colour.
 * Pointer events add and remove ids, and each update repaints the button from what is left.
 * Switching the button off empties the set, so a finger still down has to press again.
 */
#include "vehiclekit/ControlButton.h"

#include <algorithm>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Graphic.h"

namespace vk {

void ControlButton::SetResponds(bool on) {
    responds = on;
    if (!on) pointers_.clear();
    RefreshLook();
}

void ControlButton::PointerDown(int id) {
    // Down and enter events both arrive here, so a repeated id is dropped.
    if (!responds || HeldBy(id)) return;
    pointers_.push_back(id);
}

void ControlButton::PointerUp(int id) { std::erase(pointers_, id); }

bool ControlButton::HeldBy(int id) const {
    return std::find(pointers_.begin(), pointers_.end(), id) != pointers_.end();
}

void ControlButton::RefreshLook() {
    // `responds` is a public field and can be cleared without SetResponds, so held pointers are
    // let go here too.
    if (!responds) pointers_.clear();
    // The button's own picture shows its state: greyed out when it does not respond.
    if (auto* g = GetComponent<eng::Graphic>()) {
        const eng::Color held{normalColor.r * pressedShade, normalColor.g * pressedShade, normalColor.b * pressedShade,
                              std::min(1.0f, normalColor.a + 0.1f)};
        g->color = !responds ? disabledColor : Pressed() ? held : normalColor;
        g->tint = eng::Color::White();
    }
}

void ControlButton::Describe(eng::ClassInfo<ControlButton>& c) {
    c.Field("responds", &ControlButton::responds);
    c.Property("pressed", [](const ControlButton& b) { return b.Pressed(); });
}

}  // namespace vk
