#pragma once
// One copy of the game per data folder. Two copies on one folder would each write back their own
// cached balance and lose coins, so the second is refused. The lock is an advisory file lock
// (flock) on `quillhaven.lock` in the folder, held by an open file for the life of the process:
// the kernel drops it when the process ends in any way, a SIGKILL included, so a killed game
// never leaves a stale lock behind.
#include <string>

namespace eng {

class InstanceLock {
public:
    static constexpr const char* kFileName = "quillhaven.lock";

    enum class Result {
        Held,         // this process now holds the folder
        Taken,        // another running process holds it
        Unavailable,  // the lock file cannot be made (a read-only folder): nothing can be saved there anyway
    };

    // Takes the lock of `dataDir` for the rest of the process. `error` says why not.
    static Result Acquire(const std::string& dataDir, std::string& error);
    // Lets go of it (tests; the process's end does it otherwise).
    static void Release();
};

}  // namespace eng
