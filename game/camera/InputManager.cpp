/*
 * Samples the mouse axes while button 0 is held and emits them through MouseMoved.
 */
#include "game/camera/InputManager.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/input/Input.h"

namespace game {

void InputManager::OnUpdate() {
    // Returning before the writes leaves the last drag's values in the fields after release.
    if (!eng::Input::GetMouseButton(0)) return;
    _xMovement = eng::Input::GetAxis("Mouse X");
    _yMovement = eng::Input::GetAxis("Mouse Y");
    if (!MouseMoved.Empty()) MouseMoved.Emit(_xMovement, _yMovement);
}

void InputManager::Describe(eng::ClassInfo<InputManager>& c) {
    c.Field("_xMovement", &InputManager::_xMovement).Field("_yMovement", &InputManager::_yMovement);
}

}  // namespace game
