// The game can be killed at any moment (the phone ends it, the player pulls the plug): every
// write that had returned must be there when the store opens again, and it must open cleanly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/systems/storage/Prefs.h"
#include "tests/support/TempDir.h"

using eng::Prefs;

namespace {

constexpr int kSlots = 7;
std::string Slot(int n) { return "slot" + std::to_string(n % kSlots); }

// The child: continues the counter from the store; each step writes a slot key, a string and
// the counter, then reports the step number to the parent. Runs until it is killed.
[[noreturn]] void WriterChild(const std::string& dir, int reportFd) {
    Prefs::Open(dir);
    for (int n = Prefs::GetInt("counter") + 1;; ++n) {
        Prefs::SetInt(Slot(n), n);
        if (!Prefs::LastWriteSucceeded()) _exit(3);
        Prefs::SetString("text", "step " + std::to_string(n));
        if (!Prefs::LastWriteSucceeded()) _exit(3);
        Prefs::SetInt("counter", n);
        if (!Prefs::LastWriteSucceeded()) _exit(3);
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
}

// Every step number the child reported since the last drain; -1 when none.
int DrainLastReport(int fd) {
    int last = -1, n = 0;
    while (read(fd, &n, sizeof n) == sizeof n) last = n;
    return last;
}

// The newest step <= upTo that wrote slot `m`, or 0 when none did.
int LastStepForSlot(int m, int upTo) {
    for (int n = upTo; n >= 1; --n)
        if (n % kSlots == m) return n;
    return 0;
}

}  // namespace

TEST(PrefsKill, EveryReturnedWriteSurvivesSigkillAtRandomMoments) {
    testutil::TempDir dir;
    unsigned seed = std::random_device {}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 12000);

    constexpr int kRounds = 60;
    int confirmed = 0;  // the highest step any child reported
    int killsMidRun = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        std::fflush(nullptr);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            WriterChild(dir.Path(), fds[1]);
        }
        close(fds[1]);
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        // Half the rounds are killed only once writing is under way; the others at any moment,
        // opening included.
        if (round % 2 == 1) {
            pollfd p {fds[0], POLLIN, 0};
            poll(&p, 1, 5000);
        }
        usleep(static_cast<useconds_t>(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, exit code " << WEXITSTATUS(status);
        int reported = DrainLastReport(fds[0]);
        close(fds[0]);
        if (reported > 0) {
            ++killsMidRun;
            confirmed = reported;
        }

        eng::LogCapture log;
        Prefs::Open(dir.Path());
        EXPECT_TRUE(log.Lines().empty()) << "opens cleanly: " << log.Lines()[0];
        int counter = Prefs::GetInt("counter");
        // The counter holds the last reported step, or the one after it when the child was
        // killed between its last write and its report.
        ASSERT_GE(counter, confirmed);
        ASSERT_LE(counter, confirmed + 1);
        confirmed = counter;
        if (counter > 0) {
            for (int m = 0; m < kSlots; ++m) {
                int want = LastStepForSlot(m, counter);
                int got = Prefs::GetInt("slot" + std::to_string(m));
                bool nextStepStarted = (counter + 1) % kSlots == m && got == counter + 1;
                if (!nextStepStarted) {
                    EXPECT_EQ(got, want) << "slot " << m << " at counter " << counter;
                }
            }
            std::string text = Prefs::GetString("text");
            EXPECT_TRUE(text == "step " + std::to_string(counter) || text == "step " + std::to_string(counter + 1))
                << text;
        }
        Prefs::Close();
    }
    EXPECT_GT(killsMidRun, 0) << "no round was killed while writing";
    EXPECT_GT(confirmed, 0);
}

// A kill while the very first store is being made (the first launch, cut short): the next launch
// finds either no store or a whole one, never a half-made file that it would have to move aside.
TEST(PrefsKill, AKillDuringTheFirstStoreCreationLeavesNoHalfMadeStore) {
    // How long making a store takes here, so the kills spread over the whole of it.
    testutil::TempDir probe;
    auto t0 = std::chrono::steady_clock::now();
    Prefs::Open(probe / "data");
    const long openUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
    Prefs::Close();
    unsigned seed = std::random_device {}();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", a store takes " + std::to_string(openUs) + " us");
    std::mt19937 rng(seed);
    std::uniform_int_distribution<long> delayUs(0, std::max(200L, openUs));

    int killedMidOpen = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        testutil::TempDir base;
        const std::string dir = base / "data";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        std::fflush(nullptr);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            char c = 'S';
            if (write(fds[1], &c, 1) != 1) _exit(4);
            Prefs::Open(dir);
            c = 'D';
            if (write(fds[1], &c, 1) != 1) _exit(4);
            pause();
            _exit(0);
        }
        close(fds[1]);
        char c = 0;
        ASSERT_EQ(read(fds[0], &c, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        if (read(fds[0], &c, 1) != 1) ++killedMidOpen;
        close(fds[0]);

        eng::LogCapture log;
        Prefs::Open(dir);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
        EXPECT_TRUE(Prefs::Writable());
        Prefs::SetInt("level0", 1);
        EXPECT_TRUE(Prefs::LastWriteSucceeded());
        Prefs::Close();
        EXPECT_TRUE(testutil::FilesStartingWith(dir, std::string(Prefs::kFileName) + ".bad-").empty());
    }
    EXPECT_GT(killedMidOpen, 0) << "no kill landed while the store was being made";
}
