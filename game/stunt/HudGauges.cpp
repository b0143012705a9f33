/*
 * Copies the car's speed, rounded to a whole number, and its nitro reserve to the HUD each late
 * update; without a car both keep their last values.
 */
#include "game/stunt/HudGauges.h"

#include <cmath>
#include <string>

#include "engine/scene/FieldCodec.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/Text.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/CarController.h"

namespace game {

void HudGauges::OnLateUpdate() {
    vk::CarController* car = PlayerCar::Vehicle();
    if (!car) return;
    if (speedText) speedText->SetText(std::to_string(int(std::lround(car->Speed()))) + " km/h");
    // A reserve of 45 fills 0.45 of the bar.
    if (nitroFill) nitroFill->fillAmount = std::clamp(car->nitro.reserve / 100.0f, 0.0f, 1.0f);
}

void HudGauges::Describe(eng::ClassInfo<HudGauges>& c) {
    c.Field("speedText", &HudGauges::speedText);
    c.Field("nitroFill", &HudGauges::nitroFill);
}

}  // namespace game
