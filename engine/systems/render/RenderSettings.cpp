/*
 * Keeps the shared look as static values and builds the sky materials. Renderer::BuildFrame copies
 * the values into each frame but takes the skybox as a raw pointer, so the material set here must
 * outlive the drawing of that frame.
 */
#include "engine/systems/render/RenderSettings.h"

namespace eng {

bool RenderSettings::fog = true;
Color RenderSettings::fogColor{0.72f, 0.83f, 0.93f, 1};
float RenderSettings::fogDensity = 0.0025f;
Color RenderSettings::ambientLight{0.55f, 0.6f, 0.7f, 1};
float RenderSettings::ambientIntensity = 1.0f;
// Runs during static initialisation, so Material::Sky must not depend on globals that other source
// files build at run time.
std::shared_ptr<Material> RenderSettings::skybox = RenderSettings::DefaultSky();

std::shared_ptr<Material> RenderSettings::DefaultSky() {
    return Material::Sky({0.18f, 0.42f, 0.85f, 1}, {0.72f, 0.83f, 0.93f, 1}, {0.2f, 0.35f, 0.5f, 1});
}

std::shared_ptr<Material> RenderSettings::SkyClearDay() {
    auto m = Material::Sky({0.16f, 0.4f, 0.86f, 1}, {0.74f, 0.85f, 0.95f, 1}, {0.2f, 0.36f, 0.5f, 1});
    m->name = "SkyClearDay";
    m->SetFloat("_CloudAmount", 0.35f);
    return m;
}

std::shared_ptr<Material> RenderSettings::SkySunset() {
    auto m = Material::Sky({0.22f, 0.2f, 0.5f, 1}, {0.98f, 0.6f, 0.35f, 1}, {0.25f, 0.2f, 0.3f, 1});
    m->name = "SkySunset";
    m->SetFloat("_CloudAmount", 0.55f);
    // The GL sky pass multiplies this by 25: 0.07 becomes 1.75, against 1.0 for its fallback of
    // 0.04.
    m->SetFloat("_SunSize", 0.07f);
    return m;
}

std::shared_ptr<Material> RenderSettings::SkyOvercast() {
    auto m = Material::Sky({0.45f, 0.5f, 0.58f, 1}, {0.75f, 0.77f, 0.8f, 1}, {0.3f, 0.33f, 0.38f, 1});
    m->name = "SkyOvercast";
    m->SetFloat("_CloudAmount", 0.85f);
    m->SetFloat("_SunSize", 0.0f);
    return m;
}

void RenderSettings::Reset() {
    // These repeat the initial values above; a changed default has to be changed in both places.
    fog = true;
    fogColor = {0.72f, 0.83f, 0.93f, 1};
    fogDensity = 0.0025f;
    ambientLight = {0.55f, 0.6f, 0.7f, 1};
    ambientIntensity = 1.0f;
    skybox = DefaultSky();
}

}  // namespace eng
