#include "engine/base/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {

std::string Reason(int e) { return std::strerror(e); }

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Opens with O_NOFOLLOW and checks that what was opened is a regular file: the check is made on
// the open descriptor, so nothing can be swapped in between.
int OpenRegular(const std::string& path, int flags, std::string& error) {
    int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = errno == ELOOP ? "is a symbolic link" : Reason(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "not a regular file";
        return -1;
    }
    // Back to blocking writes (the non-blocking open only kept a pipe from hanging the open).
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

bool SafeFile::Read(const std::string& path, size_t maxBytes, std::string& text, std::string& error, Links links) {
    // Non-blocking, so opening a pipe with no writer returns at once; it is refused just below.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0);
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        const int e = errno;
        error = path + ": cannot be read (" + (e == ELOOP && links == Links::Refuse ? "a symbolic link" : Reason(e)) + ")";
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = path + ": cannot be read (not a regular file)";
        return false;
    }
    auto tooLarge = [&] {
        ::close(fd);
        error = path + ": (file): expected at most " + std::to_string(maxBytes) + " bytes";
        return false;
    };
    if (uint64_t(st.st_size) > maxBytes) return tooLarge();
    std::string out;
    out.resize(size_t(st.st_size));
    size_t have = 0;
    for (;;) {
        // One byte past the cap tells a file that grew while it was read.
        if (have == out.size()) {
            if (have > maxBytes) return tooLarge();
            out.resize(std::min(maxBytes + 1, have + 65536));
        }
        ssize_t n = ::read(fd, out.data() + have, out.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            error = path + ": cannot be read (" + Reason(e) + ")";
            return false;
        }
        if (n == 0) break;
        have += size_t(n);
    }
    ::close(fd);
    if (have > maxBytes) return tooLarge();
    out.resize(have);
    text = std::move(out);
    return true;
}

bool SafeFile::Replace(const std::string& path, const void* bytes, size_t size, std::string& error) {
    const std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    int fd = -1;
    for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // A temporary file left by a crash, or a link planted under its name: removed (a link
        // itself, never its target) and made again.
        if (fd < 0 && errno == EEXIST && attempt == 0) ::unlink(tmp.c_str());
    }
    if (fd < 0) {
        error = "cannot create the temporary file: " + Reason(errno);
        return false;
    }
    bool ok = WriteAll(fd, static_cast<const char*>(bytes), size);
    if (!ok) error = "cannot write: " + Reason(errno);
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = "cannot flush: " + Reason(errno);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot close: " + Reason(errno);
    }
    // rename() replaces a link at `path` by the file; it never writes through it.
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = "cannot replace the file: " + Reason(errno);
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

int SafeFile::OpenAppend(const std::string& path, std::string& error) {
    return OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, error);
}

int SafeFile::OpenReadWrite(const std::string& path, std::string& error) {
    return OpenRegular(path, O_RDWR | O_CREAT, error);
}

bool SafeFile::MakeFolders(const std::string& root, const std::string& relative, std::string& error) {
    std::filesystem::path at(root);
    for (const auto& part : std::filesystem::path(relative)) {
        if (part.empty() || part == "." || part == "..") continue;
        at /= part;
        if (::mkdir(at.c_str(), 0755) != 0 && errno != EEXIST) {
            error = "cannot create \"" + at.string() + "\": " + Reason(errno);
            return false;
        }
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            error = "\"" + at.string() + "\" is not a folder (a link or a file stands in its place)";
            return false;
        }
    }
    return true;
}

void SafeFile::SyncFolderOf(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace eng
