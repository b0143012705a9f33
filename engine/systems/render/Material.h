#pragma once
// Material: how a surface looks — shader kind, colour, texture, blending, emission — plus named
// float and colour properties that shaders and game code read ("_Rotation" turns a sky).
// Renderers share materials (shared_ptr): changing one changes every surface that uses it;
// Clone() first for a per-object change.
#include <map>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/systems/render/Texture.h"

namespace eng {

enum class ShaderKind {
    Lit,     // sun + ambient + fog
    Unlit,   // colour x texture, still fogged
    Sky,     // gradient sky: "_SkyTint" (top), "_HorizonColor", "_GroundColor", "_Rotation",
             // "_CloudAmount", "_SunSize"
    Water,   // lit, with moving waves ("_WaveHeight", "_WaveSpeed"), a sky sheen, sun glints and a
             // far colour of its own ("_HorizonTint") that the sky carries on below the horizon
    Foam,    // transparent white lace riding the water's swells (the same "_WaveHeight",
             // "_WaveSpeed"); uv.x runs 0 at its inner edge to 1 where it has faded out
    Glow,    // unlit, additive pulse ("_PulseSpeed"): checkpoints and the finish; with "_RimPower"
             // above 0 only toward the outline (a halo), the higher the thinner
};

enum class BlendMode { Opaque, Transparent, Additive };

class Material {
public:
    Material() = default;
    explicit Material(std::string name, ShaderKind kind = ShaderKind::Lit, Color color = Color::White());

    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    BlendMode blend = BlendMode::Opaque;
    Color color = Color::White();
    Color emission = Color::Black();
    std::shared_ptr<Texture> texture;  // none: plain colour
    Vec2 tiling{1, 1};
    bool doubleSided = false;
    float specular = 0.15f;     // 0..1, strength of the sun highlight
    int renderQueue = 0;        // drawn in rising order within opaque or transparent items

    bool IsTransparent() const { return blend != BlendMode::Opaque; }

    void SetFloat(const std::string& prop, float v) { floats_[prop] = v; }
    float GetFloat(const std::string& prop, float def = 0) const;
    void SetColor(const std::string& prop, const Color& c);
    Color GetColor(const std::string& prop, const Color& def = Color::White()) const;
    bool HasProperty(const std::string& prop) const;
    const std::map<std::string, float>& Floats() const { return floats_; }

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    // Common materials.
    static std::shared_ptr<Material> Lit(const Color& c, std::shared_ptr<Texture> tex = nullptr);
    static std::shared_ptr<Material> Unlit(const Color& c);
    static std::shared_ptr<Material> Transparent(const Color& c);
    static std::shared_ptr<Material> Glow(const Color& c);
    static std::shared_ptr<Material> Water(const Color& c);
    // Foam for `water`: its swells, so the foam rides the surface the water draws.
    static std::shared_ptr<Material> Foam(const Material& water);
    // What `water` looks like far off in fog of `fogColor`: its "_HorizonTint" (by default a
    // deeper shade of its colour) with a little of the fog in it. Darker than a hazy sky, so
    // the horizon shows as a line.
    static Color FarWater(const Material& water, const Color& fogColor);
    static std::shared_ptr<Material> Sky(const Color& top, const Color& horizon, const Color& ground);

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};

}  // namespace eng
