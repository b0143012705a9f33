#include "game/props/DayNightController.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/render/Light.h"
#include "engine/systems/render/RenderSettings.h"

namespace game {

namespace {
// Night before this time of day and after kDark; the ramps take kRamp of the day each.
constexpr float kDawn = 0.23f, kDark = 0.75f, kRamp = 0.02f;
}  // namespace

float DayNightController::IntensityFactor(float t) {
    if (t <= kDawn || t >= kDark) return 0;
    if (t <= kDawn + kRamp) return eng::math::Clamp01((t - kDawn) / kRamp);
    if (t >= kDark - kRamp) return eng::math::Clamp01(1 - (t - (kDark - kRamp)) / kRamp);
    return 1;
}

void DayNightController::OnStart() {
    if (!sun) sun = eng::Light::Sun();  // a level's cycle turns the scene's own sun
    if (sun) sunInitialIntensity = sun->intensity;
}

void DayNightController::OnUpdate() {
    UpdateSun();
    currentTimeOfDay += eng::Time::DeltaTime() / secondsInFullDay * timeMultiplier;
    if (currentTimeOfDay >= 1) currentTimeOfDay = 0;  // the overshoot is dropped
    eng::RenderSettings::fogColor = fogColors.Evaluate(currentTimeOfDay);
}

void DayNightController::UpdateSun() {
    if (!sun) return;
    sun->transform().SetLocalEulerAngles(SunAngles(currentTimeOfDay));
    sun->intensity = IntensityFactor(currentTimeOfDay) * sunInitialIntensity;
}

void DayNightController::Describe(eng::ClassInfo<DayNightController>& c) {
    c.Field("secondsInFullDay", &DayNightController::secondsInFullDay)
        .Field("currentTimeOfDay", &DayNightController::currentTimeOfDay)
        .Field("timeMultiplier", &DayNightController::timeMultiplier)
        .Field("sunInitialIntensity", &DayNightController::sunInitialIntensity);
}

}  // namespace game
