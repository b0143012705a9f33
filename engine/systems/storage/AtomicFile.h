#pragma once
// AtomicFile: whole-file reads and crash-safe whole-file writes. A write goes to a temporary file
// beside the target, is flushed to disk, then renamed over the target: after a crash the target
// holds either the old or the new content, never half of one.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class AtomicFile {
public:
    // false with a reason in `error`; the old file (if any) is left as it was.
    static bool Write(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
    static bool Read(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
    // Flushes the directory holding `path`, so a rename into it reaches the disk as well.
    static void SyncDirectoryOf(const std::string& path);
};

}  // namespace eng
