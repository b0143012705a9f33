#pragma once
// Broadcasts the pointer's movement while the primary button (a held finger or the left mouse
// button) is down, for drag-to-turn views: every frame of a drag, subscribers of MouseMoved get
// the frame's horizontal and vertical movement ("Mouse X", "Mouse Y"). Nothing is sent while the
// button is up.
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace game {

class InputManager : public eng::Component {
public:
    // Subscribers connect and must disconnect before they die (the event outlives scenes).
    static inline eng::Signal<float, float> MouseMoved;

    float _xMovement = 0;
    float _yMovement = 0;

    void OnUpdate() override;

    static void Describe(eng::ClassInfo<InputManager>& c);
};

}  // namespace game
