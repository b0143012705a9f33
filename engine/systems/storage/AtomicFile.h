#pragma once
// AtomicFile: whole-file reads and crash-safe whole-file writes. A write goes to a temporary file
// beside the target, is flushed to disk, then renamed over the target: after a crash the target
// holds either the old or the new content, never half of one. The temporary file is created
// exclusively and nothing follows a symbolic link: a link planted in the data folder is replaced,
// its target never written.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class AtomicFile {
public:
    // Reads refuse larger files: no record the game writes comes near it.
    static constexpr size_t kMaxReadBytes = 16u << 20;
    // false with a reason in `error`; the old file (if any) is left as it was.
    static bool Write(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
    // Regular files only (not a link, a pipe or a device), at most kMaxReadBytes.
    static bool Read(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
    // Flushes the directory holding `path`, so a rename into it reaches the disk as well.
    static void SyncDirectoryOf(const std::string& path);
};

}  // namespace eng
