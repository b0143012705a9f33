/*
 * Writes and reads whole files through POSIX descriptors, putting the reason for a failure in
 * `error`. A write runs create, write, fsync, close and rename in that order, with `ok` carrying
 * the outcome: once a step fails, the later ones are skipped except close, and the temporary file
 * is removed. Only after the rename is the folder itself flushed.
 */
#include "engine/systems/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {

std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take fewer bytes than asked, for example 4096 of 10000, so the loop goes on
        // with the remaining 5904.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool AtomicFile::Write(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    // Being in the target's folder keeps the rename within one file system, and the process id
    // keeps two processes from sharing a temporary file.
    std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrnoText("cannot create the temporary file");
        return false;
    }
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    if (!ok) error = ErrnoText("cannot write");
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = ErrnoText("cannot flush");
    }
    // close runs even after a failure so the descriptor is not leaked, but its error counts only
    // when no earlier one is recorded.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = ErrnoText("cannot close");
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = ErrnoText("cannot replace the file");
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself must reach the disk too.
    SyncDirectoryOf(path);
    return true;
}

void AtomicFile::SyncDirectoryOf(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

bool AtomicFile::Read(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    bytes.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = ErrnoText("cannot open");
        return false;
    }
    uint8_t buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ErrnoText("cannot read");
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buf, buf + n);
    }
    ::close(fd);
    return true;
}

}  // namespace eng
