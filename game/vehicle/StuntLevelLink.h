#pragma once
// What the cars' stunt additions read from the level that runs them: the game mode, whether the
// level is being played, and the level's shared boost effect. The level controller fills these in;
// unset (the test track), the car behaves as in a career level that is being played.
#include <functional>

#include "engine/scene/GameObject.h"

struct StuntLevelLink {
    static inline std::function<int()> currentMode;
    static inline std::function<bool()> levelIsPlaying;
    static inline std::function<eng::GameObject*()> levelBoostEffect;

    static int Mode() { return currentMode ? currentMode() : 0; }
    static bool IsPlaying() { return levelIsPlaying ? levelIsPlaying() : true; }
    static eng::GameObject* BoostEffect() { return levelBoostEffect ? levelBoostEffect() : nullptr; }
    static void Clear() {
        currentMode = nullptr;
        levelIsPlaying = nullptr;
        levelBoostEffect = nullptr;
    }
};
