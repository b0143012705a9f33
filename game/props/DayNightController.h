#pragma once
// The day-night cycle of a level: every frame the sun turns with the time of day (a full turn in
// `secondsInFullDay` / `timeMultiplier` seconds), is dark from 0.75 to 0.23 with a short dawn and
// dusk ramp, and the fog takes its colour from `fogColors` at the time of day. 0.25 is sunrise,
// 0.75 sunset.
#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace eng { class Light; }

namespace game {

class DayNightController : public eng::Component {
public:
    eng::Ref<eng::Light> sun;
    float secondsInFullDay = 120;
    float currentTimeOfDay = 0;
    float timeMultiplier = 1;
    eng::Gradient fogColors;
    float sunInitialIntensity = 1;

    void OnStart() override;
    void OnUpdate() override;

    // The share of the full-day intensity the sun has at time of day t.
    static float IntensityFactor(float t);
    // The sun's local rotation at time of day t, Euler angles in degrees.
    static eng::Vec3 SunAngles(float t) { return {t * 360 - 90, 170, 0}; }

    static void Describe(eng::ClassInfo<DayNightController>& c);

private:
    void UpdateSun();
};

}  // namespace game
