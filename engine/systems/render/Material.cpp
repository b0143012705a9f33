/*
 * Stores a material's named properties and builds the common kinds of material. Two colour names,
 * "_Color" and "_EmissionColor", stand for plain fields, while other names live in the maps;
 * setting, getting and testing must agree on those two. Each factory call returns a new material,
 * so callers share one only by passing the pointer on.
 */
#include "engine/systems/render/Material.h"

namespace eng {

Material::Material(std::string n, ShaderKind kind, Color c) : name(std::move(n)), shader(kind), color(c) {}

// A missing name gives the caller's default and is not added to the map, so HasProperty stays
// false for it.
float Material::GetFloat(const std::string& prop, float def) const {
    auto it = floats_.find(prop);
    return it == floats_.end() ? def : it->second;
}

void Material::SetColor(const std::string& prop, const Color& c) {
    if (prop == "_Color") color = c;
    else if (prop == "_EmissionColor") emission = c;
    else colors_[prop] = c;
}

Color Material::GetColor(const std::string& prop, const Color& def) const {
    if (prop == "_Color") return color;
    if (prop == "_EmissionColor") return emission;
    auto it = colors_.find(prop);
    return it == colors_.end() ? def : it->second;
}

// The two field-backed names are present even if never set; for the rest, a float or a colour of
// that name is enough.
bool Material::HasProperty(const std::string& prop) const {
    return prop == "_Color" || prop == "_EmissionColor" || floats_.count(prop) || colors_.count(prop);
}

std::shared_ptr<Material> Material::Lit(const Color& c, std::shared_ptr<Texture> tex) {
    auto m = std::make_shared<Material>("Lit", ShaderKind::Lit, c);
    m->texture = std::move(tex);
    return m;
}

std::shared_ptr<Material> Material::Unlit(const Color& c) {
    return std::make_shared<Material>("Unlit", ShaderKind::Unlit, c);
}

std::shared_ptr<Material> Material::Transparent(const Color& c) {
    auto m = std::make_shared<Material>("Transparent", ShaderKind::Lit, c);
    // The shader stays Lit; the blend mode alone makes IsTransparent true.
    m->blend = BlendMode::Transparent;
    return m;
}

std::shared_ptr<Material> Material::Glow(const Color& c) {
    auto m = std::make_shared<Material>("Glow", ShaderKind::Glow, c);
    // Blended rather than added: a gate stays green against a bright sky.
    m->blend = BlendMode::Transparent;
    m->doubleSided = true;
    m->SetFloat("_PulseSpeed", 3.0f);
    return m;
}

std::shared_ptr<Material> Material::Water(const Color& c) {
    auto m = std::make_shared<Material>("Water", ShaderKind::Water, c);
    m->SetFloat("_WaveHeight", 0.6f);
    m->SetFloat("_WaveSpeed", 1.0f);
    m->specular = 0.8f;
    // After the other opaque surfaces: the sea lies behind nearly all of them, so the depth test
    // spares its costly pixels wherever the course covers it.
    m->renderQueue = 100;
    return m;
}

std::shared_ptr<Material> Material::Foam(const Material& water) {
    auto m = std::make_shared<Material>("Foam", ShaderKind::Foam, Color(0.95f, 0.97f, 1.0f, 0.9f));
    m->blend = BlendMode::Transparent;
    m->doubleSided = true;
    // The wave values are copied once, so changing the water later leaves this foam on the old
    // swells. The fallbacks equal the values Water() sets.
    m->SetFloat("_WaveHeight", water.GetFloat("_WaveHeight", 0.6f));
    m->SetFloat("_WaveSpeed", water.GetFloat("_WaveSpeed", 1.0f));
    return m;
}

Color Material::FarWater(const Material& water, const Color& fogColor) {
    const Color& w = water.color;
    // Without a "_HorizonTint" the tint is 80% of the water's colour: a channel of 0.5 becomes
    // 0.4.
    Color tint = water.GetColor("_HorizonTint", {w.r * 0.8f, w.g * 0.8f, w.b * 0.8f, 1});
    const float fog = 0.35f;
    // Moves each channel 35% of the way to the fog: a tint of 0.4 under fog of 0.8 gives 0.54.
    // Alpha is fixed at 1.
    return {tint.r + (fogColor.r - tint.r) * fog, tint.g + (fogColor.g - tint.g) * fog,
            tint.b + (fogColor.b - tint.b) * fog, 1};
}

std::shared_ptr<Material> Material::Sky(const Color& top, const Color& horizon, const Color& ground) {
    // The top colour is held twice, as the colour field and as "_SkyTint"; changing one later does
    // not change the other.
    auto m = std::make_shared<Material>("Sky", ShaderKind::Sky, top);
    m->SetColor("_SkyTint", top);
    m->SetColor("_HorizonColor", horizon);
    m->SetColor("_GroundColor", ground);
    m->SetFloat("_Rotation", 0);
    m->SetFloat("_CloudAmount", 0.5f);
    m->SetFloat("_SunSize", 0.04f);
    return m;
}

}  // namespace eng
