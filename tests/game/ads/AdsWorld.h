#pragma once
// A small world for the ad manager's tests: an engine with the local ad and analytics services,
// a device of a given memory size, and scenes named like the game's whose first one holds the
// manager (as the splash does).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/ads/AdService.h"
#include "engine/systems/platform/analytics/AnalyticsService.h"
#include "engine/scene/Scene.h"
#include "game/ads/adsManager.h"
#include "game/vehicle/CrossSceneState.h"

struct AdsWorld {
    game::CrossSceneState::Guard crossScene;  // first: it outlives the engine
    std::filesystem::path dataDir;
    eng::Engine engine;
    eng::AdService ads{engine};
    eng::AnalyticsService analytics;

    explicit AdsWorld(int memoryMb, const std::string& tag = "ads")
        : dataDir(std::filesystem::path(::testing::TempDir()) / ("qh-" + tag + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          analytics(engine, dataDir.string()) {
        std::filesystem::remove_all(dataDir);
        eng::Platform::Reset();
        eng::Platform::SetDeviceMemoryMb(memoryMb);
        eng::Platform::SetOnline(true);  // the machine's own routes must not decide these tests
        ads.SetNetworkCheck([] { return eng::Platform::IsReachable(); });
        auto withManager = [](eng::Scene& s) {
            auto* o = s.CreateObject("adsManager");
            o->AddComponent<game::adsManager>()->ShowDebugLogs = true;
        };
        auto empty = [](eng::Scene&) {};
        engine.Scenes().SetBuildList({{"splash", withManager},
                                      {"MainMenu", withManager},
                                      {"GamePlay", empty},
                                      {"GamePlay_Multiplayer", empty},
                                      {"GamePlay_FreeDrive", empty},
                                      {"garage", empty}});
        engine.Scenes().LoadNow("splash");
    }
    ~AdsWorld() {
        eng::Platform::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    game::adsManager& Manager() { return *game::adsManager::Instance; }
    // Seconds of the game with the frame loop suspended under full-screen ads, as on a phone.
    void Run(double seconds) { ads.RunFor(seconds); }
    int Logged(const std::string& event) const {
        int n = 0;
        for (auto& e : analytics.Logged()) n += e == event;
        return n;
    }
};
