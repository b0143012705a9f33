#pragma once
// DataPaths: the one folder the game writes to. Everything the game saves (the key-value store,
// the developer save file, the analytics log) lives under Root(), and Resolve() keeps every
// relative path inside it.
//
// Root: SetRoot(dir) when the player passed --data-dir, else $XDG_DATA_HOME/quillhaven when that
// variable holds an absolute path, else ~/.local/share/quillhaven. The folder is created the
// first time Root() is asked for.
#include <string>

namespace eng {

class DataPaths {
public:
    // The data folder as an absolute path, created when missing (a failure is logged once and
    // the path is still returned: writes below it then fail cleanly, one log line each).
    static std::string Root();
    // Replaces the data folder (made absolute); "" goes back to the default.
    static void SetRoot(const std::string& dir);
    // Creates the folder (and its parents); false with a reason in `error` when that fails or
    // the path exists but is not a folder.
    static bool EnsureFolder(const std::string& dir, std::string& error);

    // The default data folder for these environment values (null = unset). `userHome` is the
    // fallback home from the user database, used when HOME is unset or relative.
    static std::string DefaultRootFor(const char* xdgDataHome, const char* home,
                                      const char* userHome = nullptr);

    // Root()/relative, or "" (with a log line) when `relative` is absolute, empty, or climbs out
    // of the data folder through "..".
    static std::string Resolve(const std::string& relative);
    // The same check for another base folder.
    static std::string ResolveUnder(const std::string& base, const std::string& relative);
};

}  // namespace eng
