#pragma once
// CoinGlint: the star of light that catches on a coin's rim — it swells and fades once every
// `period` seconds, each coin at its own moment (the phase), so a line of coins twinkles.
#include "engine/scene/Component.h"

namespace game {

class CoinGlint : public eng::Component {
public:
    float period = 1.6f;   // seconds between glints
    float length = 0.25f;  // seconds a glint lasts
    float size = 1.0f;     // scale at its brightest
    float phase = -1;      // seconds into the period at time 0; < 0: from where the coin stands

    // The glint's scale at game time `t`: 0 between glints, rising to `size` and back.
    float ScaleAt(double t) const;

    void OnStart() override;
    void OnUpdate() override;
    static void Describe(eng::ClassInfo<CoinGlint>& c);
};

}  // namespace game
