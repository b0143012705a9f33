#pragma once
// The garage camera: faces the car (through its `_lookAt`) until the player first drags on the
// screen, then orbits the target — one finger (or the mouse) turns yaw and pitch, the scroll wheel
// shortens or lengthens the orbit within its bounds — and between drags keeps circling slowly in
// the direction of the last drag. Angles are degrees, distances metres.
#include "engine/systems/input/InputTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
struct PointerEventData;
}

namespace game {

class lookAt;

class CameraMove : public eng::Component {
public:
    static inline eng::Ref<CameraMove> instance;

    eng::Ref<lookAt> _lookAt;
    eng::Ref<eng::GameObject> target;
    float distance = 1.5f;
    float minDistance = 0.5f, maxDistance = 1.5f;
    int cameraSpeed = 5;  // follow factor, used clamped to 0..1
    float xSpeed = 175, ySpeed = 75;
    int yMinLimit = 10, yMaxLimit = 80;
    float x = 0, y = 0;
    eng::Touch touch;
    float tempValueSign = 0;  // yaw added per frame while nobody drags
    bool canDrag = false;
    float xOffset = 0, yOffset = 0, zOffset = 0;

    // The gain that turns a drag's pixels into degrees.
    static constexpr float kDragGain = 0.02f;
    // The self-turn: this many degrees per second of the frame the last drag was made in.
    static constexpr float kSelfTurn = 5.0f;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnDrag(const eng::PointerEventData&) { canDrag = true; }
    void OnEndDrag(const eng::PointerEventData&) { canDrag = true; }

    static void Describe(eng::ClassInfo<CameraMove>& c);
};

}  // namespace game
