#pragma once
// RenderSettings: the look shared by every camera — ambient light, fog and the sky material.
// Scene builders set them; Reset() restores the defaults (a clear day over the sea).
#include <memory>

#include "engine/base/Math.h"
#include "engine/systems/render/Material.h"

namespace eng {

class RenderSettings {
public:
    static bool fog;
    static Color fogColor;
    static float fogDensity;       // exponential squared fog
    static Color ambientLight;
    static float ambientIntensity;
    static std::shared_ptr<Material> skybox;  // a Sky material; none: cameras clear to colour

    static void Reset();
    static std::shared_ptr<Material> DefaultSky();
    // Sky variants for levels: a clear day, a warm evening, a grey overcast sky.
    static std::shared_ptr<Material> SkyClearDay();
    static std::shared_ptr<Material> SkySunset();
    static std::shared_ptr<Material> SkyOvercast();
};

}  // namespace eng
