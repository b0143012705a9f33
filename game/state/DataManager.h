#pragma once
// DataManager: the developer save file — one GameData in <data folder>/SaveData/<package id>MySave.txt,
// in the engine's binary record format. Saves replace the file through a temporary file and a
// rename, so a crash leaves the old record or the new one, never half of one.
#include <optional>
#include <string>

#include "game/state/GameData.h"

namespace game {

class DataManager {
public:
    static inline const std::string directory = "SaveData";
    static inline const std::string fileName = std::string(QH_PACKAGE_ID) + "MySave.txt";

    // Writes `gd`; an empty `gd` writes an empty record. false (with a log line) when it fails.
    static bool Save(const std::optional<GameData>& gd);
    // The saved record. With no file yet, `gd` is saved as its first content and none comes back;
    // an empty record gives none; anything that is not a GameData record logs "Failed to Load File".
    static std::optional<GameData> Load(const std::optional<GameData>& gd);
    static bool SaveExists();
    static bool DirectoryExists();
    // "" (logged) when the folder or file name would leave the data folder.
    static std::string GetFullPath();
    static std::string GetDirectoryPath();
};

}  // namespace game
