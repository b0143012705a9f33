/*
 * Remembers where each pedal and read-out was placed, then every late update writes that position
 * back, plus a lift when the canvas is narrower than 1000 units.
 */
#include "game/vehicle/ControlsLayout.h"

#include "engine/systems/ui/Canvas.h"
#include "engine/systems/ui/RectTransform.h"

namespace game {

void ControlsLayout::OnLateUpdate() {
    if (base_.size() != pedals.size()) {
        base_.clear();
        // Empty entries store a zero so that the indices of base_ and pedals stay matched.
        for (auto& p : pedals) base_.push_back(p ? p->anchoredPosition : eng::Vec2(0));
    }
    if (readoutBase_.size() != readouts.size()) {
        readoutBase_.clear();
        for (auto& r : readouts) readoutBase_.push_back(r ? r->anchoredPosition : eng::Vec2(0));
    }
    // The canvas is found through the first pedal; without it nothing moves, read-outs included.
    eng::RectTransform* any = pedals.empty() ? nullptr : pedals.front().Get();
    eng::Canvas* canvas = any ? any->GetCanvas() : nullptr;
    if (!canvas) return;
    const eng::Vec2 size = canvas->Size();
    // One row holds the arrows (or the wheel) and the pedals only when the screen is wide enough.
    portrait_ = size.x < 1000;
    // Adding to the stored base keeps the lift from piling up: a base y of 40 stays at 270 in
    // portrait.
    for (size_t i = 0; i < pedals.size(); ++i)
        if (pedals[i]) pedals[i]->anchoredPosition = base_[i] + eng::Vec2(0, portrait_ ? portraitLift : 0);
    for (size_t i = 0; i < readouts.size(); ++i)
        if (readouts[i]) readouts[i]->anchoredPosition = readoutBase_[i] + eng::Vec2(0, portrait_ ? readoutLift : 0);
}

}  // namespace game
