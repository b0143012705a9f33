#include "game/ghost/GhostStore.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/SafeFile.h"
#include "engine/systems/storage/AtomicFile.h"
#include "engine/systems/storage/DataPaths.h"

namespace game {

std::string GhostStore::PathFor(int level) {
    return eng::DataPaths::Resolve("ghosts/level_" + std::to_string(level) + ".ghost");
}

std::optional<GhostRun> GhostStore::LoadFile(const std::string& path, std::string& error) {
    // A file the player names may be a link; it must still be a regular file of sane size.
    std::string text;
    if (!eng::SafeFile::Read(path, eng::AtomicFile::kMaxReadBytes, text, error, eng::SafeFile::Links::Follow))
        return std::nullopt;
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    GhostRun run;
    if (!GhostFile::Decode(bytes, run, error)) return std::nullopt;
    return run;
}

std::optional<GhostRun> GhostStore::Load(int level) {
    const std::string path = PathFor(level);
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    std::string error;
    std::vector<uint8_t> bytes;
    if (!eng::AtomicFile::Read(path, bytes, error)) {
        // No kept run yet is the usual case and says nothing.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
            return std::nullopt;
        eng::Log::Warning("ghost: ignoring ", path, ": ", error);
        return std::nullopt;
    }
    GhostRun run;
    if (!GhostFile::Decode(bytes, run, error)) {
        eng::Log::Warning("ghost: ignoring ", path, ": ", error);
        return std::nullopt;
    }
    if (run.level != level) {
        eng::Log::Warning("ghost: ignoring ", path, ": it holds a run of level ", run.level);
        return std::nullopt;
    }
    return run;
}

bool GhostStore::Write(const GhostRun& run) {
    const std::string path = PathFor(run.level);
    if (path.empty()) return false;
    std::string error;
    // The folder is made one real folder at a time: a link planted as ghosts/ is refused.
    if (!eng::SafeFile::MakeFolders(eng::DataPaths::Root(), "ghosts", error) ||
        !eng::AtomicFile::Write(path, GhostFile::Encode(run), error)) {
        eng::Log::Warning("ghost: could not keep the run in ", path, ": ", error);
        return false;
    }
    return true;
}

bool GhostStore::KeepIfBetter(const GhostRun& run) {
    if (run.finishSteps == 0 || run.samples.empty()) return false;
    if (std::optional<GhostRun> kept = Load(run.level); kept && kept->finishSteps <= run.finishSteps) return false;
    return Write(run);
}

}  // namespace game
