/*
 * Works out the folders that data files and translations are read from, and checks whether a
 * content folder can be played from. An environment variable wins; without one, the program's own
 * path decides between the folders fixed at compile time and those beside an installed copy. No
 * folder is remembered, so each call looks at the environment and the path again.
 */
#include "game/state/ContentFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <system_error>

namespace fs = std::filesystem;

namespace game::content {

namespace {

// The running program's own file (Linux names it under /proc).
std::string ExecutablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

// Whether `path` lies inside `folder` (both made absolute, links resolved where they exist).
bool IsInside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const fs::path f = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    // Paths are compared part by part, not as text, so /work/build2 does not count as inside
    // /work/build. Reaching the folder's end means all its parts matched.
    auto [fEnd, pAt] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return fEnd == f.end();
}

}  // namespace

std::string FolderForExecutable(const std::string& executable) {
    // An empty path, which ExecutablePath gives when the link cannot be read, falls through to the
    // compiled-in folder.
    if (!executable.empty() && !IsInside(executable, QH_BUILD_DIR)) {
        // <prefix>/bin/quillhaven reads <prefix>/share/quillhaven.
        return (fs::path(executable).parent_path().parent_path() / "share" / "quillhaven").lexically_normal().string();
    }
    return QH_CONTENT_DIR;
}

std::string Folder() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("QH_CONTENT_DIR"); dir && *dir) return dir;
    return FolderForExecutable(ExecutablePath());
}

std::string LocaleFolderForExecutable(const std::string& executable) {
    if (!executable.empty() && !IsInside(executable, QH_BUILD_DIR))
        return (fs::path(executable).parent_path().parent_path() / "share" / "locale").lexically_normal().string();
    return QH_LOCALE_DIR;
}

std::string LocaleFolder() {
    if (const char* dir = std::getenv("QH_LOCALE_DIR"); dir && *dir) return dir;
    return LocaleFolderForExecutable(ExecutablePath());
}

std::string Path(const std::string& relative) { return Folder() + "/" + relative; }

bool Check(const std::string& folder, std::string& error) {
    const std::string name = "content folder " + folder;
    std::error_code ec;
    const fs::file_status st = fs::status(folder, ec);
    if (!fs::exists(st)) {
        error = name + " is missing (reinstall the game, or set QH_CONTENT_DIR to its content folder)";
        return false;
    }
    if (!fs::is_directory(st)) {
        error = name + " is not a folder";
        return false;
    }
    const fs::path levels = fs::path(folder) / "levels";
    fs::directory_iterator it(levels, ec);
    // A levels folder that does not exist ends up here too, since opening it sets `ec`.
    if (ec) {
        error = name + " is damaged: its levels folder cannot be read (" + ec.message() + ")";
        return false;
    }
    // The whole name has to match: level_12.json counts, level_12.json.bak does not.
    static const std::regex levelFile("level_[0-9]+\\.json");
    // If a step fails, the iterator becomes the end iterator, so the loop stops without throwing
    // and the folder is reported as holding no level files.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (std::regex_match(it->path().filename().string(), levelFile)) return true;
    }
    error = name + " is damaged: its levels folder holds no level files";
    return false;
}

}  // namespace game::content
