/*
 * Each frame the touch count picks the gesture: one finger turns the object, while two or more
 * pinch-scale it using the first two touches, measured against the pair saved before.
 */
#include "game/vehicle/AndroidTouch.h"

#include "engine/systems/input/Input.h"
#include "engine/scene/GameObject.h"

namespace game {

void AndroidTouch::OnUpdate() {
    const int count = eng::Input::TouchCount();
    if (count <= 0) return;
    if (count == 1) {
        const eng::Touch t = eng::Input::GetTouch(0);
        transform().Rotate({0, -t.deltaPosition.x, 0}, eng::Space::World);
        return;
    }
    const eng::Touch t1 = eng::Input::GetTouch(0), t2 = eng::Input::GetTouch(1);
    // A new second finger has no earlier distance to compare with, so this frame just stores the
    // pair; otherwise the scale would jump.
    if (t2.phase == eng::TouchPhase::Began) {
        oldTouch1 = t1;
        oldTouch2 = t2;
        return;
    }
    // Spreading from 200 to 250 pixels gives 0.5.
    const float change =
        (glm::distance(t1.position, t2.position) - glm::distance(oldTouch1.position, oldTouch2.position)) / kPinchPixels;
    const eng::Vec3 s = transform().LocalScale();
    // A step past a limit is dropped whole, not clamped: at 1.9, a change of 0.2 leaves 1.9.
    if (s.x + change >= kMinScale && s.y + change <= kMaxScale)
        transform().SetLocalScale({s.x + change, s.y + change, s.z + change});
    oldTouch1 = t1;
    oldTouch2 = t2;
}

}  // namespace game
