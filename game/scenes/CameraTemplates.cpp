#include "game/scenes/CameraTemplates.h"

#include "engine/scene/GameObject.h"
#include "game/camera/ChangeCameraAngle.h"
#include "game/scenes/GamePlayBuild.h"

namespace game {

eng::GameObject* MakeChangeCameraAngleZone() {
    eng::GameObject* o = NewTemplate("ChangeCameraAngle");
    // Tall enough to hold the car through the whole arc of a jump, wide enough for a drift.
    AddTriggerBox(*o, {0, 8, 0}, {14, 24, 20});
    auto* zone = o->AddComponent<ChangeCameraAngle>();
    // A moderate pull-back by default, so a placement without fields still opens the view.
    zone->Distance = 4;
    zone->Height = 2;
    return o;
}

}  // namespace game
