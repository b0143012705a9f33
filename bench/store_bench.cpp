// The key-value store: reads come from memory (goal: well under 1 µs), writes are durable
// SQLite transactions (one fsync'd WAL commit each).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Prefs.h"

namespace {

// A store shaped like a played-through game: levels, stars, cars and their styling keys.
struct StoreInTempFolder {
    std::string dir;
    std::vector<std::string> keys;
    StoreInTempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qh-bench-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        eng::Prefs::Open(dir);
        for (int i = 0; i < 50; ++i) {
            keys.push_back("level" + std::to_string(i));
            keys.push_back("Star_level_" + std::to_string(i));
        }
        for (int v = 0; v < 10; ++v)
            for (int k = 0; k < 10; ++k) keys.push_back("car" + std::to_string(v) + "_rim" + std::to_string(k));
        for (size_t i = 0; i < keys.size(); ++i) eng::Prefs::SetInt(keys[i], static_cast<int>(i));
    }
    ~StoreInTempFolder() {
        eng::Prefs::Close();
        std::filesystem::remove_all(dir);
    }
};

void BM_Store_Read(benchmark::State& state) {
    StoreInTempFolder store;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::Prefs::GetInt(store.keys[i]));
        if (++i == store.keys.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Store_Read);

void BM_Store_Write(benchmark::State& state) {
    StoreInTempFolder store;
    int n = 0;
    for (auto _ : state) eng::Prefs::SetInt("TotalCash", ++n);
    if (!eng::Prefs::LastWriteSucceeded()) state.SkipWithError("the write failed");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Store_Write)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
