// The level's fixed rules that need no scene: level names, the clock text, stars and gift cars.
#include <cmath>
#include <cstdio>

#include "engine/systems/platform/Translator.h"
#include "game/state/Careers.h"
#include "game/stunt/GameManager.h"

namespace game {

std::string GameManager::LevelName(int level) {
    return eng::TrFill("Level : %d", {std::to_string(careers::NumberInGroup(level))});
}

std::string GameManager::ClockText(float t) {
    const int h = int(std::floor(t / 3600.0f));
    const int m = int(std::floor(t / 60.0f)) % 60;
    const int s = int(std::floor(std::fmod(t, 60.0f)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    return buf;
}

// One watched revive video caps the result at 1 star. Without a video, 2 or more chances left give
// 3 stars, 1 gives 2 and 0 gives 1.
int GameManager::StarsFor(int chances, int watchvideoCounter) {
    if (watchvideoCounter == 0 && chances >= 2) return 3;
    if (watchvideoCounter == 0 && chances == 1) return 2;
    return 1;
}

// Returns 0 for a level without a gift, which CheckForGiftCar relies on; car numbers therefore
// start at 1.
int GameManager::GiftCarFor(int level) {
    switch (level) {
        case 1: case 41: return 1;
        case 4: case 43: return 2;
        case 6: case 46: return 3;
        case 21: return 4;
        case 24: return 5;
        case 26: return 6;
        default: return 0;
    }
}

}  // namespace game
