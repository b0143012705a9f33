// One game per data folder: a second copy on the same folder is refused (it would write its own
// coin balance back over the first's), another folder is free, and the lock of a killed game
// does not outlive it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>

#include <chrono>
#include <thread>

#include "engine/systems/platform/InstanceLock.h"
#include "tests/support/RunBinary.h"
#include "tests/support/TempDir.h"

namespace {
// Waits until some process holds the folder's lock (the game has started).
bool WaitUntilLocked(const std::string& dir) {
    const std::string path = dir + "/" + eng::InstanceLock::kFileName;
    for (int i = 0; i < 500; ++i) {
        int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
            close(fd);  // closing lets go again at once
            if (!free) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

testutil::RunResult ShortRun(const std::string& dir) {
    return testutil::RunProgram({testutil::GameBinary(), "--headless", "--scene", "Demo", "--duration", "0.1",
                                 "--data-dir", dir});
}
}  // namespace

TEST(InstanceLock, ASecondCopyOnOneFolderIsRefusedAndAKilledOneLeavesNoLock) {
    testutil::TempDir shared, other;
    pid_t first = testutil::SpawnProgram({testutil::GameBinary(), "--headless", "--scene", "Demo", "--duration", "100000",
                                          "--data-dir", shared.Path()});
    ASSERT_TRUE(WaitUntilLocked(shared.Path()));

    auto second = ShortRun(shared.Path());
    EXPECT_EQ(second.exitCode, 2) << second.output;
    EXPECT_NE(second.output.find("another copy of the game is running on the data folder " + shared.Path()),
              std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("Prefs"), std::string::npos) << "the refused copy never opens the store";

    auto elsewhere = ShortRun(other.Path());
    EXPECT_EQ(elsewhere.exitCode, 0) << "another folder is free\n" << elsewhere.output;

    kill(first, SIGKILL);
    int status = 0;
    waitpid(first, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto after = ShortRun(shared.Path());
    EXPECT_EQ(after.exitCode, 0) << "the killed game's lock went with it\n" << after.output;
}
