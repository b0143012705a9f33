// A store that cannot be trusted or cannot be written must never stop the game or lose what
// was saved: bad files are moved aside and a fresh store starts; failed writes keep the old value.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/storage/PrefsBatch.h"
#include "engine/systems/storage/SqliteStore.h"
#include "tests/support/TempDir.h"

using eng::Prefs;
namespace fs = std::filesystem;

namespace {

// A healthy store with enough keys to span several pages.
void WriteHealthyStore(const std::string& dir, int keys) {
    Prefs::Open(dir);
    // 200 keys make 40000 bytes of values alone, about ten pages of 4096 bytes, so a cut or an
    // overwrite further in hits stored data.
    for (int i = 0; i < keys; ++i) Prefs::SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    Prefs::Close();
}

// One way to spoil a store. `make` gets the data folder and the full path of the store file, and
// runs before the store under test is opened, so it may open and close Prefs itself.
struct BadStore {
    const char* name;
    std::function<void(const std::string& dir, const std::string& file)> make;
};

}  // namespace

TEST(PrefsRecovery, BadStoreStartsFreshKeepsTheOldFileAndLogsOneLine) {
    const BadStore cases[] = {
        {"garbage bytes", [](const std::string&, const std::string& f) {
             std::vector<char> junk(5000);
             // A fixed formula instead of random bytes, so each run sees the same junk. It starts
             // 13, 151, which is not how a SQLite file begins.
             for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919 + 13) % 251);
             testutil::WriteBytes(f, junk);
         }},
        {"zero length", [](const std::string&, const std::string& f) { testutil::WriteBytes(f, {}); }},
        {"truncated to its first half", [](const std::string& d, const std::string& f) {
             WriteHealthyStore(d, 200);
             // The header survives at the front, so the file still looks like SQLite although half
             // of its pages are gone.
             fs::resize_file(f, fs::file_size(f) / 2);
         }},
        {"truncated inside the header", [](const std::string& d, const std::string& f) {
             WriteHealthyStore(d, 5);
             // A SQLite header takes 100 bytes, so 60 leaves not even that whole.
             fs::resize_file(f, 60);
         }},
        {"pages overwritten in the middle", [](const std::string& d, const std::string& f) {
             WriteHealthyStore(d, 200);
             auto bytes = testutil::ReadBytes(f);
             // Spoils bytes 12288 to 20479 only. The start of the file stays intact, so the damage
             // does not show in the header.
             for (size_t i = 4096 * 3; i < 4096 * 5 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
             testutil::WriteBytes(f, bytes);
         }},
        {"a SQLite file of another program", [](const std::string&, const std::string& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             // This file is sound SQLite and even has a table named prefs, but with other columns.
             // It has to be turned down for its layout, not for damage.
             sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, amount REAL); INSERT INTO prefs VALUES('x', 1.5)",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"a folder in its place", [](const std::string&, const std::string& f) { fs::create_directory(f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testutil::TempDir dir;
        std::string file = dir / Prefs::kFileName;
        c.make(dir.Path(), file);
        // Taken before Open, which moves the bad entry away and puts a new store under the same
        // name. A folder has no bytes to compare.
        bool wasDir = fs::is_directory(file);
        auto badBytes = wasDir ? std::vector<char>() : testutil::ReadBytes(file);

        eng::LogCapture log;
        Prefs::Open(dir.Path());
        // Stops the test here on a mismatch, because the next checks index the first line.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("fresh store"), std::string::npos) << log.Lines()[0];
        EXPECT_FALSE(Prefs::HasKey("key0"));
        EXPECT_TRUE(Prefs::Writable());

        auto kept = testutil::FilesStartingWith(dir.Path(), std::string(Prefs::kFileName) + ".bad-");
        ASSERT_EQ(kept.size(), 1u) << "the bad file stays beside the new store";
        EXPECT_NE(log.Lines()[0].find(kept[0]), std::string::npos) << "the log line names the kept file";
        if (!wasDir) {
            EXPECT_EQ(testutil::ReadBytes(dir / kept[0]), badBytes) << "kept byte for byte";
        }

        Prefs::SetInt("level0", 1);
        Prefs::Close();
        log.Clear();
        // The second opening must be silent: a fresh store that was itself found bad would be
        // moved aside again and lose level0.
        Prefs::Open(dir.Path());
        EXPECT_EQ(Prefs::GetInt("level0"), 1) << "the fresh store keeps what is written to it";
        EXPECT_TRUE(log.Lines().empty());
        Prefs::Close();
    }
}

TEST(PrefsRecovery, ABadStoreFoundTwiceInOneSecondKeepsBothOldFiles) {
    testutil::TempDir dir;
    std::string file = dir / Prefs::kFileName;
    for (int round = 0; round < 2; ++round) {
        // The store opened in the previous round has to be closed before its file is overwritten.
        Prefs::Close();
        testutil::WriteBytes(file, std::vector<char>(100, 'x'));
        Prefs::Open(dir.Path());
    }
    Prefs::Close();
    // Had both rounds picked the same name for the kept file, the second move would have replaced
    // the first and only one would be found.
    EXPECT_EQ(testutil::FilesStartingWith(dir.Path(), std::string(Prefs::kFileName) + ".bad-").size(), 2u);
}

namespace {

// Runs `body` in a child process, as an unprivileged user when the tests run as root (root
// writes through any permission bits). The child's exit code comes back; -1 if it crashed.
int RunUnprivileged(const std::function<int()>& body) {
    // Empties the output buffers before the fork, so the child holds no copy of pending text that
    // it could print a second time.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        // The group has to change first: once the user is no longer root, setgid would be refused.
        // Exit code 90 keeps a failed switch apart from the codes of the body.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        // _exit skips the exit handlers and static destructors inherited from the test program. A
        // failed EXPECT in the child would not reach the parent's results either, so bodies report
        // by return code.
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The run's changes live in memory (the game plays on) and never reach the file.
TEST(PrefsRecovery, ReadOnlyDataFolderKeepsEveryValueAndTheRunsChangesStayInMemory) {
    testutil::TempDir base;
    fs::permissions(base.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    std::string dir = base / "data";
    Prefs::Open(dir);
    Prefs::SetInt("TotalCash", 350);
    Prefs::SetString("vehicle1", "Purchased");
    Prefs::Close();
    auto before = testutil::ReadBytes(dir + "/" + Prefs::kFileName);
    fs::permissions(dir + "/" + Prefs::kFileName, fs::perms::all);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    // Codes from the child: 0 all held; 10+ which check failed.
    int code = RunUnprivileged([&] {
        eng::LogCapture log;
        Prefs::Open(dir);
        if (log.Lines().size() != 1) return 10;  // one line: the store is read-only
        if (Prefs::GetInt("TotalCash") != 350 || Prefs::GetString("vehicle1") != "Purchased") return 11;
        if (Prefs::Writable()) return 12;
        log.Clear();
        Prefs::SetInt("TotalCash", 999);
        if (!Prefs::LastWriteSucceeded() || !log.Lines().empty()) return 13;  // said once, at open
        if (Prefs::GetInt("TotalCash") != 999) return 14;  // the run goes on with it
        eng::PrefsBatch buy;
        buy.SetInt("TotalCash", 499).SetString("vehicle2", "Purchased");
        if (!buy.Commit() || Prefs::GetInt("TotalCash") != 499 || Prefs::GetString("vehicle2") != "Purchased") return 15;
        Prefs::DeleteAll();
        if (Prefs::HasKey("TotalCash") || Prefs::HasKey("vehicle1")) return 16;
        Prefs::Close();
        return 0;
    });
    EXPECT_EQ(code, 0);

    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(testutil::ReadBytes(dir + "/" + Prefs::kFileName), before) << "the store file is untouched";
    EXPECT_TRUE(testutil::FilesStartingWith(dir, std::string(Prefs::kFileName) + ".bad-").empty())
        << "a store that is only unwritable is never moved aside";
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetInt("TotalCash"), 350);
    Prefs::Close();
}

TEST(PrefsRecovery, ReadOnlyDataFolderWithoutAStoreRunsOnAnEmptyOne) {
    testutil::TempDir base;
    fs::permissions(base.Path(), fs::perms::all);
    std::string dir = base / "data";
    fs::create_directory(dir);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    int code = RunUnprivileged([&] {
        eng::LogCapture log;
        Prefs::Open(dir);
        if (log.Lines().size() != 1) return 10;
        Prefs::SetInt("level0", 1);
        if (!Prefs::LastWriteSucceeded() || Prefs::GetInt("level0") != 1) return 11;  // in memory
        Prefs::Close();
        return fs::exists(dir + "/" + Prefs::kFileName) ? 12 : 0;
    });
    EXPECT_EQ(code, 0);
}

TEST(PrefsRecovery, FullDiskFailsTheWriteKeepsTheOldValueAndTheStoreStaysSound) {
    testutil::TempDir dir;
    Prefs::Open(dir.Path());
    Prefs::SetString("player_name", "ANNA");
    Prefs::SetInt("TotalCash", 100);

    // A file-size limit makes every write past it fail, as a full disk does.
    rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the store can handle.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    std::error_code ec;
    uintmax_t biggest = std::max(fs::file_size(dir / Prefs::kFileName, ec),
                                 fs::file_size(dir / (std::string(Prefs::kFileName) + "-wal"), ec));
    rlimit tight = old;
    // The limit applies to each file by its size. Taking the larger of the store and its journal
    // plus 1024 bytes leaves room for what exists, while the 262144-byte value below cannot fit.
    // Only the soft limit changes, so it can be raised again afterwards.
    tight.rlim_cur = biggest + 1024;
    setrlimit(RLIMIT_FSIZE, &tight);

    eng::LogCapture log;
    Prefs::SetString("player_name", std::string(256 * 1024, 'Z'));
    // Results wait in local variables until the limit is lifted, because it holds for the whole
    // process, including test output sent to a file.
    bool failed = !Prefs::LastWriteSucceeded();
    std::string nameAfter = Prefs::GetString("player_name");

    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(failed);
    EXPECT_EQ(nameAfter, "ANNA");
    EXPECT_EQ(log.Count("could not save \"player_name\""), 1) << (log.Lines().empty() ? "" : log.Lines()[0]);
    Prefs::SetInt("TotalCash", 200);  // the game goes on once there is room again
    EXPECT_TRUE(Prefs::LastWriteSucceeded());

    Prefs::Close();
    log.Clear();
    // Opening again reads what reached the disk, so a half-written name would show here.
    Prefs::Open(dir.Path());
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    EXPECT_EQ(Prefs::GetString("player_name"), "ANNA");
    EXPECT_EQ(Prefs::GetInt("TotalCash"), 200);
    Prefs::Close();
}

// Another user's store (left root-owned by one run under sudo) is sound, only not ours to read:
// it is never moved aside or overwritten, and the game runs on defaults without saving.
TEST(PrefsRecovery, AStoreThatCannotBeReadIsLeftByteIdenticalAndTheGameRunsOnDefaults) {
    testutil::TempDir base;
    fs::permissions(base.Path(), fs::perms::all);
    std::string dir = base / "data";
    Prefs::Open(dir);
    Prefs::SetInt("TotalCash", 350);
    Prefs::Close();
    const std::string file = dir + "/" + Prefs::kFileName;
    auto before = testutil::ReadBytes(file);
    fs::permissions(dir, fs::perms::all);  // the folder is the player's: the file could be moved
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

    int code = RunUnprivileged([&] {
        eng::LogCapture log;
        Prefs::Open(dir);
        if (log.Count("cannot be read") != 1 || log.Lines().size() != 1) return 10;
        if (Prefs::GetInt("TotalCash") != 0 || Prefs::HasKey("TotalCash")) return 11;  // defaults
        if (Prefs::Writable()) return 12;
        Prefs::SetInt("TotalCash", 999);
        if (Prefs::GetInt("TotalCash") != 999) return 13;  // the run plays on it, in memory
        Prefs::DeleteAll();
        Prefs::Close();
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(testutil::ReadBytes(file), before) << "the store is left byte for byte";
    EXPECT_TRUE(testutil::FilesStartingWith(dir, std::string(Prefs::kFileName) + ".bad-").empty());
    EXPECT_TRUE(fs::exists(file));
}

// A read-only data folder holding a journal with the latest writes and no shared-memory index:
// the fallback reads the journal too, so the player sees their last progress, not an older one.
TEST(PrefsRecovery, AReadOnlyFolderWithAJournalShowsTheLatestValues) {
    testutil::TempDir base;
    fs::permissions(base.Path(), fs::perms::all);
    std::string dir = base / "data";
    Prefs::Open(dir);
    Prefs::SetInt("TotalCash", 100);
    Prefs::Close();  // folded into the main file
    // A run that was killed: its writes are only in the journal.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        Prefs::Open(dir);
        Prefs::SetInt("TotalCash", 750);
        Prefs::SetString("vehicle2", "Purchased");
        // Leaves without Prefs::Close on purpose: closing would fold the journal into the main
        // file and remove it.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string file = dir + "/" + Prefs::kFileName;
    ASSERT_GT(fs::file_size(file + "-wal"), 0u) << "the journal holds the last writes";
    // SQLite normally needs this index to read the journal, and in a read-only folder it cannot
    // create a new one.
    fs::remove(file + "-shm");
    auto mainBefore = testutil::ReadBytes(file);
    auto walBefore = testutil::ReadBytes(file + "-wal");
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    int code = RunUnprivileged([&] {
        eng::LogCapture log;
        Prefs::Open(dir);
        if (log.Lines().size() != 1) return 10;
        // The main file still says 100, so reading 100 here would mean that the journal was
        // ignored.
        if (Prefs::GetInt("TotalCash") != 750) return 11;
        if (Prefs::GetString("vehicle2") != "Purchased") return 12;
        if (Prefs::Writable()) return 13;
        Prefs::Close();
        return 0;
    });
    EXPECT_EQ(code, 0);
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(testutil::ReadBytes(file), mainBefore);
    EXPECT_EQ(testutil::ReadBytes(file + "-wal"), walBefore);
}

// Another program holding the store's write lock: writes are queued, readable at once, and all
// reach the file, in order, when the lock goes. (How long a write waits is measured in
// bench/store_bench.cpp, BM_Prefs_WriteWhileLocked.)
TEST(PrefsRecovery, AStoreLockedByAnotherProgramQueuesWritesAndLosesNone) {
    testutil::TempDir dir;
    Prefs::Open(dir.Path());
    Prefs::SetInt("TotalCash", 100);
    const std::string file = dir / Prefs::kFileName;

    // One pipe for each direction: the child reports that it holds the lock, then waits for the
    // parent's word to let go. No step depends on sleeping.
    int toChild[2], toParent[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(toParent), 0);
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        // BEGIN IMMEDIATE takes the write lock at once. The insert stays uncommitted, so the lock
        // is held until the COMMIT below.
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO prefs(key, value) VALUES('other', 7)", nullptr, nullptr, nullptr);
        char c = rc == SQLITE_OK ? 'L' : 'E';
        if (write(toParent[1], &c, 1) != 1) _exit(3);
        if (read(toChild[0], &c, 1) != 1) _exit(4);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        _exit(0);
    }
    char c = 0;
    // Blocks until the child has tried for the lock; writing earlier could get in before it.
    ASSERT_EQ(read(toParent[0], &c, 1), 1);
    ASSERT_EQ(c, 'L') << "the other program holds the lock";

    eng::Engine engine;
    eng::LogCapture log;
    Prefs::SetInt("TotalCash", 500);
    // A queued write counts as a success, although nothing has reached the file yet.
    EXPECT_TRUE(Prefs::LastWriteSucceeded());
    Prefs::SetInt("TotalCash", 600);
    Prefs::SetString("vehicle1", "Purchased");
    // Both writes of TotalCash stay in the queue (500, then 600) beside the one of vehicle1, which
    // makes three.
    EXPECT_EQ(Prefs::PendingWrites(), 3u);
    EXPECT_EQ(Prefs::GetInt("TotalCash"), 600) << "the game reads what it wrote at once";
    EXPECT_EQ(log.Count("is busy"), 1) << "said once, not once a write";
    engine.Frame(1 / 60.f);
    EXPECT_EQ(Prefs::PendingWrites(), 3u) << "still locked";

    c = 'R';
    ASSERT_EQ(write(toChild[1], &c, 1), 1);
    int status = 0;
    // Once the child has ended, its commit is done and its lock released, so the next frame cannot
    // still meet it.
    waitpid(pid, &status, 0);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(Prefs::PendingWrites(), 0u) << "the next frame writes them";
    Prefs::Close();

    // A reopened store answers from the file, so these checks show that the queue was really
    // written.
    Prefs::Open(dir.Path());
    EXPECT_EQ(Prefs::GetInt("TotalCash"), 600) << "in order: the last write wins";
    EXPECT_EQ(Prefs::GetString("vehicle1"), "Purchased");
    EXPECT_EQ(Prefs::GetInt("other"), 7) << "the other program's write stays too";
    Prefs::Close();
}
