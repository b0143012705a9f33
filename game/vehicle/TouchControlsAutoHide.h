#pragma once
// On the on-screen driving controls: they step aside while the player drives with the keyboard or
// a gamepad (a key or pad input hides them, so they no longer cover the lower screen) and come
// back with the next touch or click. Hidden, they are drawn clear but still take a press where
// they stand, so the touch that brings them back also works the pedal under it.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class CanvasGroup;
}

namespace game {

class TouchControlsAutoHide : public eng::Component {
public:
    bool hidden = false;

    void OnCreate() override;
    void OnUpdate() override;

    // Whether this frame's input drives by key or pad, or touches the screen.
    static bool KeyOrPadUsed();
    static bool Touched();

    static void Describe(eng::ClassInfo<TouchControlsAutoHide>& c);

private:
    void Apply();
    eng::Ref<eng::CanvasGroup> group_;
};

}  // namespace game
