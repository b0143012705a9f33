#include "engine/systems/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/SafeFile.h"

namespace eng {

namespace {
int g_fd = -1;
}

InstanceLock::Result InstanceLock::Acquire(const std::string& dataDir, std::string& error) {
    Release();
    const std::string path = dataDir + "/" + kFileName;
    // Close-on-exec: a program the game starts (the URL opener) must not inherit the lock. A
    // link planted in place of the lock file is refused, so no file elsewhere is created.
    std::string why;
    int fd = SafeFile::OpenReadWrite(path, why);
    if (fd < 0 && why == std::strerror(EACCES)) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot make the lock file " + path + ": " + why;
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) {
            error = "another copy of the game is running on the data folder " + dataDir +
                    "; close it first, or give this one another folder with --data-dir DIR";
            return Result::Taken;
        }
        error = "cannot lock " + path + ": " + std::strerror(e);
        return Result::Unavailable;
    }
    g_fd = fd;
    return Result::Held;
}

void InstanceLock::Release() {
    if (g_fd >= 0) ::close(g_fd);
    g_fd = -1;
}

}  // namespace eng
