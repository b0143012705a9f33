// A batch lands whole: one transaction, one sync, every key or none, and what the game reads in
// memory is what the disk holds, after a restart and after a crash alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/storage/PrefsBatch.h"
#include "engine/systems/storage/SqliteStore.h"
#include "tests/support/FaultyStoreFiles.h"
#include "tests/support/TempDir.h"

using eng::Prefs;
using eng::PrefsBatch;
using testutil::FaultyStoreFiles;
namespace fs = std::filesystem;

namespace {

// A purchase's three keys as one word: "old", "new" or "mixed".
template <class Read>
std::string PurchaseState(Read read) {
    const bool cash = read("TotalCash") == "0", car = read("vehicle1") == "Purchased", current = read("CurrentVehicle") == "1";
    if (cash && car && current) return "new";
    if (!cash && !car && !current) return "old";
    return "mixed";
}

std::string InMemory() {
    return PurchaseState([](const std::string& key) {
        return key == "vehicle1" ? Prefs::GetString(key) : std::to_string(Prefs::GetInt(key));
    });
}

std::string InStore(const eng::SqliteStore& store) {
    return PurchaseState([&](const std::string& key) -> std::string {
        const auto* v = store.Find(key);
        if (!v) return "";
        if (auto* i = std::get_if<int>(v)) return std::to_string(*i);
        return std::get<std::string>(*v);
    });
}

// The store as the next launch after a crash finds it: the files as they are now, without the
// running game's shared-memory index.
std::string AfterACrash(const std::string& dir) {
    testutil::TempDir copy;
    const std::string file = std::string("/") + Prefs::kFileName;
    std::error_code ec;
    fs::copy_file(dir + file, copy.Path() + file, ec);
    fs::copy_file(dir + file + "-wal", copy.Path() + file + "-wal", ec);
    eng::LogCapture quiet;
    return InStore(*eng::SqliteStore::Open(copy.Path() + file));
}

bool Buy() {
    PrefsBatch buy;
    buy.SetInt("TotalCash", 0).SetString("vehicle1", "Purchased").SetInt("CurrentVehicle", 1);
    return buy.Commit();
}

}  // namespace

TEST(PrefsBatch, LandsInOneTransactionAndReadsItsOwnChanges) {
    testutil::TempDir dir;
    Prefs::Open(dir.Path());
    Prefs::SetInt("TotalCash", 100);
    const long before = Prefs::Store().Commits();

    PrefsBatch won;
    won.SetInt("level1", 1).AddInt("TotalCash", 550).AddInt("TotalCash", 20).SetInt("Star_level_0", 3);
    EXPECT_EQ(won.GetInt("TotalCash"), 670) << "the batch reads what it will write";
    EXPECT_EQ(Prefs::GetInt("TotalCash"), 100) << "nothing lands before the commit";
    EXPECT_TRUE(won.Commit());
    EXPECT_TRUE(won.Empty());
    EXPECT_EQ(Prefs::Store().Commits(), before + 1) << "one transaction for the whole batch";

    // Keys already holding their value are left out: a batch that changes nothing writes nothing.
    PrefsBatch again;
    again.SetInt("level1", 1).SetInt("Star_level_0", 3);
    EXPECT_TRUE(again.Commit());
    EXPECT_EQ(Prefs::Store().Commits(), before + 1);
    // A key named twice keeps its last value, even when the first one matched the store.
    PrefsBatch twice;
    twice.SetInt("level1", 1).SetInt("level1", 0);
    EXPECT_TRUE(twice.Commit());
    EXPECT_EQ(Prefs::GetInt("level1"), 0);

    Prefs::Close();
    Prefs::Open(dir.Path());
    EXPECT_EQ(Prefs::GetInt("TotalCash"), 670);
    EXPECT_EQ(Prefs::GetInt("Star_level_0"), 3);
    EXPECT_EQ(Prefs::GetInt("level1"), 0);
    Prefs::Close();
}

// An I/O error at each write and each sync of the batch, in turn: a batch reported as failed
// changed nothing, one reported as saved changed everything, and the disk (read again, or read
// by the launch after a crash) always holds what memory holds.
TEST(PrefsBatch, AnErrorAtAnyWriteOrSyncLeavesMemoryAndDiskAgreeingOnAllOrNothing) {
    FaultyStoreFiles::Install();
    for (auto fault : {FaultyStoreFiles::Fault::FailWrite, FaultyStoreFiles::Fault::FailSync}) {
        int failed = 0;
        for (int at = 1;; ++at) {
            SCOPED_TRACE(std::string(fault == FaultyStoreFiles::Fault::FailWrite ? "write " : "sync ") + std::to_string(at));
            testutil::TempDir dir;
            Prefs::Open(dir.Path());
            Prefs::SetInt("TotalCash", 100);
            Prefs::SetInt("CurrentVehicle", 0);

            eng::LogCapture log;
            FaultyStoreFiles::Arm(fault, at);
            const bool saved = Buy();
            const bool fired = FaultyStoreFiles::Fired();
            FaultyStoreFiles::Disarm();
            if (fired) ++failed;
            EXPECT_EQ(saved, !fired) << "a failure is reported as one";
            EXPECT_EQ(InMemory(), saved ? "new" : "old");
            if (!saved) {
                EXPECT_EQ(log.Count("none of them changed"), 1);
            }
            EXPECT_EQ(AfterACrash(dir.Path()), InMemory()) << "a crash now would not change the story";

            Prefs::SetInt("level1", 1);  // the game goes on
            EXPECT_TRUE(Prefs::LastWriteSucceeded());
            Prefs::Close();
            Prefs::Open(dir.Path());
            EXPECT_EQ(InMemory(), saved ? "new" : "old") << "the restart reads what the run read";
            EXPECT_EQ(Prefs::GetInt("level1"), 1);
            Prefs::Close();
            if (!fired) break;
        }
        EXPECT_GT(failed, 0) << "no fault reached the batch";
    }
}
