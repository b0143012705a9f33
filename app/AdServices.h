#pragma once
// The local ad service and analytics sink of one run of the game, set up from the options:
// --ads fill|none|fail, network reachability from the platform (offline loads fail), and
// analytics.jsonl in the data folder. A window run has a player who closes full-screen ads with
// their close button; headless and scripted runs watch every ad to its end.
#include "app/Options.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/ads/AdService.h"
#include "engine/systems/platform/analytics/AnalyticsService.h"

namespace app {

class AdServices {
public:
    AdServices(eng::Engine& engine, const Options& options, eng::AdService::Viewer viewer);

    eng::AdService ads;
    eng::AnalyticsService analytics;
};

}  // namespace app
