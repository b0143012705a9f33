#pragma once
// Where the game reads its data files (levels, garage palettes, the free-drive map and chunks).
//
// QH_CONTENT_DIR, when set, names the folder outright. Otherwise a program that lives in the
// build folder reads the source tree's content/, and any other copy (an installed game) reads
// ../share/quillhaven beside its bin folder, so it plays from any working folder and never
// falls back on a source tree that happens to be on the machine.
#include <string>

namespace game::content {

// The folder the data files are read from, resolved afresh at every call (tests switch
// QH_CONTENT_DIR between runs).
std::string Folder();

// `relative` inside Folder(): Path("levels/level_0.json").
std::string Path(const std::string& relative);

// Whether `folder` can be played from: an existing, readable folder whose levels/ folder holds
// at least one level file. On false, `error` is one sentence naming the folder and its fault.
bool Check(const std::string& folder, std::string& error);

// Folder() for a program at `executable`: the rule above without the environment, for tests.
std::string FolderForExecutable(const std::string& executable);

// Where the translations are (LANG/LC_MESSAGES/quillhaven.mo under it), by the same rule: the
// build folder's locale/ for its own programs, ../share/locale beside an installed game's bin
// folder; QH_LOCALE_DIR, when set, names it outright.
std::string LocaleFolder();
std::string LocaleFolderForExecutable(const std::string& executable);

}  // namespace game::content
