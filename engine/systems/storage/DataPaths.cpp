/*
 * Finds the data folder and turns relative names into paths below it. Root uses the override if
 * one is set, otherwise the environment and the user database, and tries to create the folder when
 * it differs from the last one known to exist. Resolve joins a name onto that root after a check
 * made on the text of the path alone. The override and the last folder are function-local statics
 * shared by all calls.
 */
#include "engine/systems/storage/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace eng {

namespace {

std::string& OverrideRoot() {
    static std::string root;
    return root;
}

// The folder that was last created or found, so Root() touches the disk once per folder.
std::string& EnsuredRoot() {
    static std::string root;
    return root;
}

bool IsAbsolute(const char* p) { return p && p[0] == '/'; }

std::string Normal(const fs::path& p) { return p.lexically_normal().string(); }

// "/data/" becomes "/data", while "/" itself is kept by the size check.
std::string StripTrailingSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

// With XDG_DATA_HOME "/x" the result is "/x/quillhaven"; a relative value such as "data" counts as
// unset and the home folders are tried next.
std::string DataPaths::DefaultRootFor(const char* xdgDataHome, const char* home, const char* userHome) {
    if (IsAbsolute(xdgDataHome)) return StripTrailingSlash(Normal(fs::path(xdgDataHome) / "quillhaven"));
    const char* h = IsAbsolute(home) ? home : (IsAbsolute(userHome) ? userHome : nullptr);
    // No usable home at all: a folder beside the working directory still keeps the game going.
    fs::path base = h ? fs::path(h) : fs::current_path();
    return StripTrailingSlash(Normal(base / ".local" / "share" / "quillhaven"));
}

bool DataPaths::EnsureFolder(const std::string& dir, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    if (fs::exists(dir, ec)) {
        error = "\"" + dir + "\" exists but is not a folder";
        return false;
    }
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        error = "cannot create \"" + dir + "\": " + (ec ? ec.message() : std::string("unknown error"));
        return false;
    }
    return true;
}

std::string DataPaths::Root() {
    std::string root = OverrideRoot();
    if (root.empty()) {
        const char* userHome = nullptr;
        if (passwd* pw = getpwuid(getuid())) userHome = pw->pw_dir;
        root = DefaultRootFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), userHome);
    }
    if (EnsuredRoot() != root) {
        std::string error;
        // Remembered only on success, so after a failure the next call tries again.
        if (EnsureFolder(root, error)) EnsuredRoot() = root;
        else Log::Error("DataPaths: data folder unusable: ", error);
    }
    return root;
}

void DataPaths::SetRoot(const std::string& dir) {
    if (dir.empty()) {
        OverrideRoot().clear();
        return;
    }
    std::error_code ec;
    fs::path abs = fs::absolute(dir, ec);
    OverrideRoot() = StripTrailingSlash(Normal(ec ? fs::path(dir) : abs));
}

std::string DataPaths::ResolveUnder(const std::string& base, const std::string& relative) {
    fs::path rel(relative);
    if (relative.empty() || rel.is_absolute()) {
        Log::Error("DataPaths: refused path \"", relative, "\": not a relative path inside the data folder");
        return "";
    }
    // "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b" and is refused. In a
    // normalised relative path a climb shows up in the first element, so checking that one is
    // enough.
    fs::path norm = rel.lexically_normal();
    if (norm.empty() || *norm.begin() == ".." || norm == ".") {
        Log::Error("DataPaths: refused path \"", relative, "\": it leaves the data folder");
        return "";
    }
    return Normal(fs::path(base) / norm);
}

std::string DataPaths::Resolve(const std::string& relative) { return ResolveUnder(Root(), relative); }

}  // namespace eng
