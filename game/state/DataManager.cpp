/*
 * Keeps one optional GameData in a file under the data folder. Save makes the folder, turns the
 * record into bytes and writes them; Load reads them back and checks the type name before the
 * fields are picked out. Read and parse failures are logged and come back as none, so callers see
 * no difference between a bad file and an empty one.
 */
#include "game/state/DataManager.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/systems/storage/AtomicFile.h"
#include "engine/systems/storage/BinaryReader.h"
#include "engine/systems/storage/BinaryWriter.h"
#include "engine/systems/storage/DataPaths.h"

namespace game {

namespace fs = std::filesystem;

std::string DataManager::GetDirectoryPath() { return eng::DataPaths::Resolve(directory); }

std::string DataManager::GetFullPath() { return eng::DataPaths::Resolve(directory + "/" + fileName); }

bool DataManager::DirectoryExists() {
    std::string dir = GetDirectoryPath();
    // Passing an error code selects the overload that reports a file system failure as false
    // instead of throwing.
    std::error_code ec;
    return !dir.empty() && fs::is_directory(dir, ec);
}

bool DataManager::SaveExists() {
    std::string path = GetFullPath();
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool DataManager::Save(const std::optional<GameData>& gd) {
    std::string dir = GetDirectoryPath();
    std::string path = GetFullPath();
    if (dir.empty() || path.empty()) return false;
    std::string error;
    if (!eng::DataPaths::EnsureFolder(dir, error)) {
        eng::Log::Error("DataManager: cannot save: ", error);
        return false;
    }
    // An empty gd still produces a file, so SaveExists is true afterwards although Load returns
    // none.
    std::vector<uint8_t> bytes = gd ? gd->Serialize() : eng::BinaryWriter("", 0).Finish();
    if (!eng::AtomicFile::Write(path, bytes, error)) {
        eng::Log::Error("DataManager: cannot save ", path, ": ", error);
        return false;
    }
    return true;
}

std::optional<GameData> DataManager::Load(const std::optional<GameData>& gd) {
    if (!SaveExists()) {
        // The result is ignored: the caller gets none whether or not this first write succeeds.
        Save(gd);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!eng::AtomicFile::Read(GetFullPath(), bytes, error)) {
        eng::Log::Error("Failed to Load File");
        eng::Log::Debug("DataManager: ", GetFullPath(), ": ", error);
        return std::nullopt;
    }
    try {
        eng::BinaryReader record(bytes);
        // Tested before the type name, so a deliberately empty record returns quietly instead of
        // being logged as a wrong type.
        if (record.IsEmptyRecord()) return std::nullopt;
        if (record.TypeName() != GameData::kTypeName)
            throw eng::SerializationError("holds a " + record.TypeName() + ", not a GameData");
        return GameData::FromRecord(record);
    } catch (const eng::SerializationError& e) {
        eng::Log::Error("Failed to Load File");
        eng::Log::Debug("DataManager: ", GetFullPath(), ": ", e.what());
        return std::nullopt;
    }
}

}  // namespace game
