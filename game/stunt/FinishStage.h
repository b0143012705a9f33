#pragma once
// What the stunt finish and the race finish share: the chase camera settling low behind the car
// after the line, and the cutscene stage (the player's model on show, a cheering character).
#include <vector>

#include "engine/scene/Ref.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

namespace FinishStage {

// One frame of the chase camera's height easing toward 2 above the car.
void EaseCameraHeight();
// Shows the display car of vehicle `car` and creates a character picked at random from
// `characters` under `parent`, standing at `characterTrans`.
void Show(const std::vector<eng::Ref<eng::GameObject>>& cars, int car,
          const std::vector<eng::Ref<eng::GameObject>>& characters, const eng::Ref<eng::GameObject>& characterTrans,
          eng::Transform* parent);

}  // namespace FinishStage

}  // namespace game
