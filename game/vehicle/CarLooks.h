#pragma once
// The looks every roster car shares: the rim and glass materials (one each for every car, so a
// colour chosen in the garage shows on every car for the rest of the run) and the body skins,
// six per car, drawn by code. The skins are white where the body colour shows and dark or
// tinted where the pattern lies, since the body material multiplies its colour with them.
#include <memory>
#include <vector>

#include "engine/systems/render/Material.h"
#include "engine/systems/render/Texture.h"

namespace game {

constexpr int kRimSets = 4;
constexpr int kSpoilers = 4;       // option 0: no wing
constexpr int kBodyTextures = 6;   // plain, stripes, flames, camouflage, checks, number

// "rimMat": every car's rims.
std::shared_ptr<eng::Material> RimMaterial();
// "GlassMat": every car's windows.
std::shared_ptr<eng::Material> GlassMaterial();
// The factory colours of the shared materials.
eng::Color DefaultRimColor();
eng::Color DefaultGlassColor();
// The skins of car `car` (index 0-6; others get car 0's), option index = list index.
const std::vector<std::shared_ptr<eng::Texture>>& BodyTextures(int car);

}  // namespace game
