/*
 * Round trips through the key-value store on a real SQLite file: values are set, read back in the
 * same run, then read again after the store is reopened on the same folder. The store is reached
 * through static calls, so its state is shared by the whole process, and each test opens it before
 * use. Tests on the fixture get a temporary folder of their own and are closed by it; the
 * in-memory test at the end closes the store itself. One test also looks at the file through a
 * second SQLite connection to see what has been committed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Log.h"
#include "engine/systems/storage/Prefs.h"
#include "tests/support/TempDir.h"

using eng::Prefs;

namespace {

class PrefsFile : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends the test early, and before `dir` is destroyed, so the store is
    // closed while its folder object still exists and the next test doesn't inherit it.
    void TearDown() override { Prefs::Close(); }
    testutil::TempDir dir;
};

using Value = std::variant<int, std::string>;
struct Entry {
    std::string key;
    Value value;
};

// Edge cases for both types: the int limits, a string of digits that must stay a string, SQL
// inside a key and a value, and an empty key. The NUL entry passes its length, 3, because building
// from the bare literal would stop at the NUL and keep just "a".
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"TotalCash", 100},
        {"level0", 1},
        {"car3_rim10", 1},
        {"Star_level_7", 3},
        {"negative", -42},
        {"max", INT_MAX},
        {"min", INT_MIN},
        {"vehicle0", std::string("Purchased")},
        {"player_name", std::string("GUEST")},
        {"empty", std::string("")},
        {"digits as text", std::string("5")},
        {"unicode", std::string("Zoë \xF0\x9F\x9A\x97 ☃")},
        {"with NUL", std::string("a\0b", 3)},
        {"quote'); DROP TABLE prefs; --", std::string("x'); DELETE FROM prefs; --")},
        {"", std::string("the empty key")},
    };
    return entries;
}

// The fallbacks 7777 and "?" match no entry, so a key that is missing or held as the other type
// fails here. With the plain default, a lost "empty" entry would read as "" and pass.
void ExpectHolds(const Entry& e) {
    if (auto* i = std::get_if<int>(&e.value)) {
        EXPECT_EQ(Prefs::GetInt(e.key, 7777), *i) << "key \"" << e.key << "\"";
    } else {
        EXPECT_EQ(Prefs::GetString(e.key, "?"), std::get<std::string>(e.value)) << "key \"" << e.key << "\"";
    }
    EXPECT_TRUE(Prefs::HasKey(e.key)) << e.key;
}

}  // namespace

TEST_F(PrefsFile, EveryValueReadsBackUnchangedInTheRunAndAfterARestart) {
    Prefs::Open(dir.Path());
    for (auto& e : Entries()) {
        if (auto* i = std::get_if<int>(&e.value)) Prefs::SetInt(e.key, *i);
        else Prefs::SetString(e.key, std::get<std::string>(e.value));
        EXPECT_TRUE(Prefs::LastWriteSucceeded()) << e.key;
    }
    for (auto& e : Entries()) ExpectHolds(e);
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("TotalCash")) << "closed: back to an empty in-memory store";

    eng::LogCapture log;
    Prefs::Open(dir.Path());
    for (auto& e : Entries()) ExpectHolds(e);
    EXPECT_TRUE(log.Lines().empty()) << "a healthy store opens silently: " << (log.Lines().empty() ? "" : log.Lines()[0]);
}

TEST_F(PrefsFile, OverwritesKeepOnlyTheLatestValueAndTypeAcrossRestarts) {
    Prefs::Open(dir.Path());
    Prefs::SetInt("Sound", 1);
    Prefs::SetInt("Sound", 0);
    Prefs::SetString("CurrentVehicle", "3");
    Prefs::SetInt("CurrentVehicle", 3);  // the same key as an int replaces the string
    Prefs::SetInt("vehicle2", 1);
    Prefs::SetString("vehicle2", "Purchased");
    Prefs::Open(dir.Path());
    // The default 9 tells a stored 0 from a missing key, which would also read as 0 without it.
    EXPECT_EQ(Prefs::GetInt("Sound", 9), 0);
    EXPECT_EQ(Prefs::GetInt("CurrentVehicle"), 3);
    EXPECT_EQ(Prefs::GetString("CurrentVehicle", "none"), "none") << "an int key reads as the string default";
    EXPECT_EQ(Prefs::GetString("vehicle2"), "Purchased");
    EXPECT_EQ(Prefs::GetInt("vehicle2", -1), -1) << "a string key reads as the int default";
}

TEST_F(PrefsFile, MissingKeysReadAsTheDefaults) {
    Prefs::Open(dir.Path());
    EXPECT_EQ(Prefs::GetInt("mode_0"), 0);
    EXPECT_EQ(Prefs::GetInt("mode_0", 5), 5);
    EXPECT_EQ(Prefs::GetString("player_name"), "");
    EXPECT_EQ(Prefs::GetString("player_name", "x"), "x");
    EXPECT_FALSE(Prefs::HasKey("player_name"));
    EXPECT_FALSE(Prefs::HasKey("mode_0")) << "reading a key does not create it";
}

TEST_F(PrefsFile, DeleteAllErasesEveryKeyForGood) {
    Prefs::Open(dir.Path());
    Prefs::SetInt("mode_0", 1);
    Prefs::SetString("player_name", "ANNA");
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("mode_0"));
    Prefs::SetInt("level0", 1);  // the store goes on after an erase
    Prefs::Open(dir.Path());
    EXPECT_FALSE(Prefs::HasKey("mode_0"));
    EXPECT_FALSE(Prefs::HasKey("player_name"));
    EXPECT_EQ(Prefs::GetInt("level0"), 1);
}

TEST_F(PrefsFile, DeleteKeysRemovesOnlyTheNamedKeysForGood) {
    Prefs::Open(dir.Path());
    Prefs::SetInt("course_stars_61", 3);
    Prefs::SetInt("course_best_61", 4800);
    Prefs::SetInt("course_stars_6162", 2);  // a longer key that begins the same way stays
    Prefs::SetString("player_name", "ANNA");
    // A name that was never written doesn't make the call fail.
    EXPECT_TRUE(Prefs::DeleteKeys({"course_stars_61", "course_best_61", "never_written"}));
    EXPECT_FALSE(Prefs::HasKey("course_stars_61"));
    EXPECT_EQ(Prefs::GetInt("course_best_61"), 0);
    Prefs::Open(dir.Path());
    EXPECT_FALSE(Prefs::HasKey("course_stars_61"));
    EXPECT_FALSE(Prefs::HasKey("course_best_61"));
    EXPECT_EQ(Prefs::GetInt("course_stars_6162"), 2);
    EXPECT_EQ(Prefs::GetString("player_name"), "ANNA");
}

TEST_F(PrefsFile, EachWriteIsCommittedWhenItReturnsInWalMode) {
    Prefs::Open(dir.Path());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(Prefs::StorePath().c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    auto read = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        std::string out = "<none>";
        if (sqlite3_prepare_v2(other, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return out;
    };
    EXPECT_EQ(read("PRAGMA journal_mode"), "wal");
    for (int i = 1; i <= 3; ++i) {
        Prefs::SetInt("TotalCash", 100 * i);
        // A second connection sees the value at once: nothing waits in a pending transaction.
        EXPECT_EQ(read("SELECT value FROM prefs WHERE key = 'TotalCash'"), std::to_string(100 * i));
    }
    sqlite3_close(other);
}

// A plain TEST without the fixture, so it has no folder and must call Close itself.
TEST(PrefsMemory, InMemoryStoreStartsEmptyAndLeavesNoFile) {
    Prefs::OpenInMemory();
    Prefs::SetInt("level0", 1);
    EXPECT_EQ(Prefs::GetInt("level0"), 1);
    EXPECT_EQ(Prefs::StorePath(), "");
    Prefs::OpenInMemory();
    EXPECT_FALSE(Prefs::HasKey("level0")) << "each OpenInMemory is a fresh store";
    Prefs::Close();
}
