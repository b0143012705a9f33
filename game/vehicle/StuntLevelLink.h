#pragma once
// What the cars' stunt additions read from the level that runs them: the game mode (the menu's
// cross-scene CurrentMode), whether the level is being played, and the level's shared boost
// effect. The level controller fills the last two in; unset (the test track), the level counts
// as being played and has no shared effect.
#include <functional>

#include "engine/scene/GameObject.h"
#include "game/menu/menu_manager.h"

struct StuntLevelLink {
    static inline std::function<bool()> levelIsPlaying;
    static inline std::function<eng::GameObject*()> levelBoostEffect;

    static int Mode() { return menu_manager::CurrentMode; }
    static bool IsPlaying() { return levelIsPlaying ? levelIsPlaying() : true; }
    static eng::GameObject* BoostEffect() { return levelBoostEffect ? levelBoostEffect() : nullptr; }
    static void Clear() {
        levelIsPlaying = nullptr;
        levelBoostEffect = nullptr;
    }
};
