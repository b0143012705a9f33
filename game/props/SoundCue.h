#pragma once
// SoundCue: one-shot sounds an effect makes where it appears (a splash and its bubbles), played on
// the object's source when the effect starts, only while the store's "Sound" is 1.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
struct AudioClip;
}

namespace game {

class SoundCue : public eng::Component {
public:
    std::vector<const eng::AudioClip*> clips;  // all played together
    float volume = 0.5f;

    // The level of a car's splash into the sea.
    static constexpr float kSplashVolume = 0.4f;

    void OnStart() override;
};

}  // namespace game
