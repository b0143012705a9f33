// The local ad and analytics services: one frame's pump and dispatch with many ads alive, and
// the cost of one analytics event written to the data folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/systems/ads/AdService.h"
#include "engine/systems/ads/BannerView.h"
#include "engine/systems/ads/InterstitialAd.h"
#include "engine/systems/platform/analytics/AnalyticsService.h"

static void BM_AdServiceFrame(benchmark::State& state) {
    eng::Engine engine;
    eng::AdService ads(engine);
    std::vector<std::shared_ptr<eng::AdUnit>> units;
    int loaded = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto b = eng::BannerView::Create("banner", eng::AdSize::Banner(), eng::AdPosition::Top);
        b->onAdLoaded.Connect([&loaded] { ++loaded; });
        units.push_back(b);
    }
    for (auto _ : state) {
        for (auto& u : units) u->LoadAd();
        ads.Pump(1.0);    // every load is answered
        ads.Dispatch();   // and delivered
    }
    benchmark::DoNotOptimize(loaded);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdServiceFrame)->Arg(8)->Arg(64);

static void BM_AnalyticsLogEvent(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "qh-bench-analytics";
    std::filesystem::remove_all(dir);
    {
        eng::Engine engine;
        eng::AnalyticsService analytics(engine, dir.string());
        analytics.SetUserId("qszn_ipkt_928");
        analytics.SetUserProperty("sign_up_method", "Google");
        for (auto _ : state) analytics.LogEvent("scene_gameplay_level_0");
        state.SetItemsProcessed(state.iterations());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AnalyticsLogEvent);

BENCHMARK_MAIN();
