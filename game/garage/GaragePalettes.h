#pragma once
// The customizing garage's colour data, stored in content/garage/palettes.json
// (docs/garage-format.md): the four palettes shared by every car (body paint, rims, tyre smoke,
// glass; option index = list index), the rim and glass colours a car starts from, the speed of the
// colour easing and the spin of the rear wheels while the smoke bar is open. Colours are
// [r, g, b] or [r, g, b, a] with every component from 0 to 1.
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace game {

struct GaragePalettes {
    std::vector<eng::Color> body, rim, smoke, glass;
    eng::Color defaultRim = eng::Color::White();
    eng::Color defaultGlass = eng::Color::White();
    float lerpTime = 1;      // easing rate: each physics step covers step length x this of the way
    float wheelSpeed = 360;  // degrees per second

    // Options 0 and 1 of every kind are free, so a palette needs at least these two.
    static constexpr size_t kMinEntries = 2;
    // Limits on the file (docs/data-limits.md): each colour is an option button of its bar.
    static constexpr size_t kMaxFileBytes = 1u << 20;
    static constexpr size_t kMaxEntries = 64;
    static constexpr double kMaxLerpTime = 1000;
    static constexpr double kMaxWheelSpeed = 10000;  // degrees per second, either way

    static bool Load(const std::string& path, GaragePalettes& out, std::string& error);
    static bool Parse(const std::string& text, const std::string& path, GaragePalettes& out, std::string& error);
    static std::string DefaultPath();
};

}  // namespace game
