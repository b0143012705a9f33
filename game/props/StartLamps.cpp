/*
 * Colours lamps and plays clips for the start lights, skipping empty entries and lamps without a
 * material.
 */
#include "game/props/StartLamps.h"

#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/render/MeshRenderer.h"

namespace game {

// White means off, so kOff gets a black glow. Other colours glow at 80% of their channels: a red
// of 1 gives 0.8.
void StartLamps::Paint(const List& lamps, const eng::Color& colour) {
    for (const auto& lamp : lamps) {
        if (!lamp) continue;
        eng::Material* m = lamp->MaterialInstance(0);
        if (!m) continue;
        m->color = colour;
        // A lit lamp glows; an unlit one is plain white glass.
        m->emission = colour == kOff ? eng::Color::Black() : eng::Color{colour.r * 0.8f, colour.g * 0.8f, colour.b * 0.8f, 1};
    }
}

eng::Color StartLamps::ColourOf(const eng::MeshRenderer& lamp) {
    const eng::Material* m = lamp.GetMaterial(0);
    return m ? m->color : kOff;
}

void StartLamps::Play(eng::AudioSource* source, const eng::AudioClip* clip) {
    if (source && clip) source->PlayOneShot(clip);
}

}  // namespace game
