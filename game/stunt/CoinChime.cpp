#include "game/stunt/CoinChime.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Semitones of a major scale's seven steps above its root.
constexpr int kScale[7] = {0, 2, 4, 5, 7, 9, 11};
}  // namespace

float CoinChime::Pickup(double now) {
    const bool run = step_ >= 0 && now >= last_ && now - last_ < kRunGap;
    step_ = run ? std::min(step_ + 1, kTopStep) : 0;
    last_ = now;
    const int semitones = 12 * (step_ / 7) + kScale[step_ % 7];
    return std::pow(2.0f, float(semitones) / 12.0f);
}

void CoinChime::Reset() {
    step_ = -1;
    last_ = -1e9;
}

CoinChime& CoinChime::Shared() {
    static CoinChime c;
    return c;
}

}  // namespace game
