/*
 * Sets the object's scale every frame from a half sine wave over game time; the phase is settled
 * once at start, before the first update reads it.
 */
#include "game/props/CoinGlint.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"

namespace game {

float CoinGlint::ScaleAt(double t) const {
    if (period <= 0 || length <= 0) return 0;
    const double in = std::fmod(t + double(phase), double(period));
    // With the defaults, 0.125 s into a period is the middle of the sine, so the scale is the full
    // size.
    if (in < 0 || in >= length) return 0;
    return size * float(std::sin(3.14159265358979 * in / length));
}

void CoinGlint::OnStart() {
    if (phase >= 0) return;
    // Coins along a line glint one after another rather than all at once.
    const eng::Vec3 p = transform().Position();
    // The absolute value keeps the phase from going negative, which would mean unset. At x = 10, y
    // = z = 0: 3.7 mod 1.6 gives 0.5 s.
    phase = float(std::fmod(std::fabs(p.x * 0.37 + p.z * 0.21 + p.y * 0.13), double(period)));
}

void CoinGlint::OnUpdate() { transform().SetLocalScale(eng::Vec3(ScaleAt(eng::Time::Now()))); }

void CoinGlint::Describe(eng::ClassInfo<CoinGlint>& c) {
    c.Field("period", &CoinGlint::period).Field("length", &CoinGlint::length).Field("phase", &CoinGlint::phase);
}

}  // namespace game
