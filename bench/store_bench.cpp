// The key-value store: reads come from memory (goal: well under 1 µs), writes are durable
// SQLite transactions (one fsync'd WAL commit each, one for a whole purchase).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/systems/storage/Prefs.h"
#include "engine/systems/storage/SqliteStore.h"
#include "game/garage/Roster.h"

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

// Writes while another program holds the store's write lock (a second copy of a tool, a backup):
// each frame's writes wait a couple of milliseconds at most, then queue. Goal: no write over 5 ms.
// Reported: the mean per write and the worst one (worst_ms).
void BM_Prefs_WriteWhileLocked(benchmark::State& state) {
    StoreInTempFolder store;
    int toChild[2], toParent[2];
    if (pipe(toChild) != 0 || pipe(toParent) != 0) return state.SkipWithError("no pipe");
    pid_t pid = fork();
    if (pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open((store.dir + "/" + eng::Prefs::kFileName).c_str(), &db);
        char c = sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('lock', 1)", nullptr, nullptr, nullptr) == SQLITE_OK ? 'L' : 'E';
        if (write(toParent[1], &c, 1) != 1 || read(toChild[0], &c, 1) != 1) _exit(1);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        _exit(0);
    }
    char c = 0;
    if (read(toParent[0], &c, 1) != 1 || c != 'L') return state.SkipWithError("no lock");
    double worst = 0;
    int n = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        eng::Prefs::SetInt("TotalCash", ++n);
        eng::Prefs::SetInt("Star_level_3", n);
        eng::Prefs::RetryPendingWrites();  // what the frame's end does
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["worst_ms"] = worst;
    state.counters["queued"] = double(eng::Prefs::PendingWrites());
    c = 'R';
    if (write(toChild[1], &c, 1) != 1) return;
    waitpid(pid, nullptr, 0);
    eng::Prefs::RetryPendingWrites();
    if (eng::Prefs::PendingWrites() != 0 || eng::Prefs::GetInt("TotalCash") != n) state.SkipWithError("a write was lost");
}
BENCHMARK(BM_Prefs_WriteWhileLocked)->Unit(benchmark::kMillisecond)->Iterations(200);


// One purchase: the balance, the ownership and the chosen car saved together (roster::Buy, as
// all three garages buy). Goal: one transaction (one WAL commit and sync) per purchase, reported
// as `transactions`. BM_Prefs_PurchaseKeyByKey writes the same keys one transaction each, as
// purchases were saved before, for comparison in the same run.
void BM_Prefs_Purchase(benchmark::State& state) {
    StoreInTempFolder store;
    const std::vector<int> prices = {0, 1, 1};
    eng::Prefs::SetInt("TotalCash", 1 << 30);
    const long before = eng::Prefs::Store().Commits();
    int n = 0;
    for (auto _ : state) {
        // Cars 1 and 2 in turn, so the balance and the chosen car change every time.
        if (game::roster::Buy(1 + (n++ & 1), prices, true) != game::roster::Purchase::Bought)
            return state.SkipWithError("the purchase failed");
    }
    state.counters["transactions"] = double(eng::Prefs::Store().Commits() - before) / double(state.iterations());
}
BENCHMARK(BM_Prefs_Purchase)->Unit(benchmark::kMicrosecond);

void BM_Prefs_PurchaseKeyByKey(benchmark::State& state) {
    StoreInTempFolder store;
    eng::Prefs::SetInt("TotalCash", 1 << 30);
    const long before = eng::Prefs::Store().Commits();
    int n = 0;
    for (auto _ : state) {
        const int car = 1 + (n++ & 1);
        eng::Prefs::SetInt("TotalCash", eng::Prefs::GetInt("TotalCash") - 1);
        eng::Prefs::SetString("vehicle" + std::to_string(car), "Purchased");
        eng::Prefs::SetInt("CurrentVehicle", car);
    }
    state.counters["transactions"] = double(eng::Prefs::Store().Commits() - before) / double(state.iterations());
}
BENCHMARK(BM_Prefs_PurchaseKeyByKey)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
