/*
 * Holds no state of its own: one function is meant to be called every frame, the other once when
 * the stage appears, and both pass over objects that are absent.
 */
#include "game/stunt/FinishStage.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

namespace FinishStage {

void EaseCameraHeight() {
    // Each call closes part of the gap: a 0.02 second frame covers a tenth, taking height 3 to
    // 2.9. The cap at 1 stops frames longer than 0.2 seconds from overshooting.
    if (vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera())
        cam->height = cam->height + (2.0f - cam->height) * std::min(1.0f, eng::Time::DeltaTime() * 5.0f);
}

void Show(const std::vector<eng::Ref<eng::GameObject>>& cars, int car,
          const std::vector<eng::Ref<eng::GameObject>>& characters, const eng::Ref<eng::GameObject>& characterTrans,
          eng::Transform* parent) {
    if (car >= 0 && car < int(cars.size()) && cars[car]) cars[car]->SetActive(true);
    if (characters.empty()) return;
    const int pick = eng::Random::Range(0, int(characters.size()));
    if (characters[pick] && characterTrans)
        eng::Instantiate(*characters[pick], characterTrans->transform().Position(), characterTrans->transform().Rotation(),
                         parent);
}

}  // namespace FinishStage

}  // namespace game
