/*
 * Holds the shared fog, ambient light and sky values, with a way back to their defaults.
 */
#include "engine/render/RenderSettings.h"

namespace eng {

bool RenderSettings::fog = true;
Color RenderSettings::fogColor{0.72f, 0.83f, 0.93f, 1};
float RenderSettings::fogDensity = 0.0025f;
Color RenderSettings::ambientLight{0.55f, 0.6f, 0.7f, 1};
float RenderSettings::ambientIntensity = 1.0f;
std::shared_ptr<Material> RenderSettings::skybox = RenderSettings::DefaultSky();

std::shared_ptr<Material> RenderSettings::DefaultSky() {
    return Material::Sky({0.18f, 0.42f, 0.85f, 1}, {0.72f, 0.83f, 0.93f, 1}, {0.2f, 0.35f, 0.5f, 1});
}

// Repeats the initial values above, so both places must change together. The sky is created anew
// rather than reusing the current material.
void RenderSettings::Reset() {
    fog = true;
    fogColor = {0.72f, 0.83f, 0.93f, 1};
    fogDensity = 0.0025f;
    ambientLight = {0.55f, 0.6f, 0.7f, 1};
    ambientIntensity = 1.0f;
    skybox = DefaultSky();
}

}  // namespace eng
