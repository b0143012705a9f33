#include "engine/systems/storage/AtomicFile.h"

#include "engine/base/SafeFile.h"

namespace eng {

bool AtomicFile::Write(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    return SafeFile::Replace(path, bytes.data(), bytes.size(), error);
}

void AtomicFile::SyncDirectoryOf(const std::string& path) { SafeFile::SyncFolderOf(path); }

bool AtomicFile::Read(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    bytes.clear();
    std::string text;
    // The file lives in the data folder: a link, a pipe or a device in its place is refused.
    if (!SafeFile::Read(path, kMaxReadBytes, text, error, SafeFile::Links::Refuse)) {
        // The caller names the file itself: only the reason after "PATH: ".
        if (error.rfind(path + ": ", 0) == 0) error.erase(0, path.size() + 2);
        return false;
    }
    bytes.assign(text.begin(), text.end());
    return true;
}

}  // namespace eng
