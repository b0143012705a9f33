#pragma once
// A headless "MainMenu" scene on a fresh in-memory store, as a run of the game reaches it, with
// the cross-scene values back at their program-start defaults. Helpers press buttons by object
// name and read what is shown, the way a player (or a script) sees the menu.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/audio/AudioBackend.h"
#include "engine/runtime/Time.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/ads/AdService.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/EventSystem.h"
#include "engine/systems/ui/Text.h"
#include "game/state/ShowToast.h"
#include "game/ads/adsManager.h"
#include "game/menu/menu_manager.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/vehicle/CrossSceneState.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/GameManager.h"
#include "tests/scenarios/MenuSceneWorld.h"

// Puts every value that outlives a scene back to its program-start default, on entry and on
// exit, so one test cannot leak a flag into the next; the menu's tests also start from the
// platform's defaults (device memory, network), which some of them change.
struct MenuRunValues {
    game::CrossSceneState::Guard crossScene;
    MenuRunValues() { eng::Platform::Reset(); }
    ~MenuRunValues() { eng::Platform::Reset(); }
    static void Reset() {
        game::CrossSceneState::Reset();
        eng::Platform::Reset();
    }
};

struct MainMenu : MenuSceneWorld<MenuRunValues> {
    game::menu_manager* mm = nullptr;

    // `before` runs on the fresh store and values, just before the menu scene loads. With
    // `withAds` the local ad service fills every request on a device with room for all ads.
    explicit MainMenu(std::function<void()> before = {}, bool withAds = false) : MenuSceneWorld(withAds) {
        if (before) before();
        Load();
    }
    void Load() {
        engine.Scenes().LoadNow("MainMenu");
        mm = game::menu_manager::instance.Get();
        engine.Frame(1 / 60.f);
        mm = game::menu_manager::instance.Get();
        EXPECT_NE(mm, nullptr);
    }
    // A store where the notice was accepted and this is not the run's first arrival.
    static void Returning() {
        eng::Prefs::SetInt(game::SaveKeys::PrivacyPolicyAccepted, 1);
        eng::Prefs::SetInt(game::SaveKeys::ShowAvatar, 1);
        game::CurrentRun().menu.canShowSplash = false;
    }

    // The names of the menu panels shown now, in the panel switch's order.
    std::string ShownPanels() {
        static const char* panels[] = {"menu_panel", "modeSelection_panel", "levelSelection_panel", "setting_panel",
                                       "quite_panel", "loading_panel", "privacyPolicy_panel", "rateUs_panel",
                                       "ModeLock_Panel", "carSelectionPanel", "splashloadingPanel", "morePanel",
                                       "AvatarPanel"};
        std::string out;
        for (const char* p : panels)
            if (Shown(p)) out += (out.empty() ? "" : " ") + std::string(p);
        return out;
    }
    eng::GameObject* LevelChild(int level, const std::string& child) {
        return Find("SelectLevelBtn_lvlSec_" + std::to_string(level) + "/" + child);
    }
    int StarsShown(int level) {
        eng::GameObject* group = LevelChild(level, "Stars");
        if (!group || !group->ActiveInHierarchy()) return 0;
        int n = 0;
        for (eng::Transform* t : group->transform().Children()) n += t->gameObject().ActiveSelf();
        return n;
    }
};
