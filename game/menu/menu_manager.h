#pragma once
// The menu controller. For now it holds only the values that live across scene loads (they
// start from these defaults when the app starts and are never saved); the menu's panels and
// operations join it with the menu scene.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class menu_manager : public eng::Component {
public:
    static inline int CurrentMode = 0;         // 0, 1 stunt careers; 2 races; 3 free drive
    static inline int CurrentLevel = 0;        // selected level index 0-49
    static inline int videoRewardedLevel = 0;  // level opened through try-for-free
    static inline int currentLevelMode1 = 0;   // career frontiers (unlocked by progress)
    static inline int currentlevelMode2 = 0;
    static inline int currentLevelMode3 = 0;
    static inline bool TryFree = false;
    static inline bool isNext = false;
    static inline bool isCarBack = false;
    static inline int CurrentVehicle = 0;
    static inline std::string Reward_type;
    static inline bool canShowSplash = true;
    // Whether the level after the chosen one was already unlocked when it was chosen; read by
    // the level after the menu scene is gone.
    static inline bool isAlreadyUnlocked = false;
    static inline eng::Ref<menu_manager> instance;

    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }
};
