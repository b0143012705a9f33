/*
 * Maps levels and courses to files and moves runs between those files and GhostRun. Both read
 * routes end in GhostFile::Decode, but LoadFile hands the reason for a failure to its caller while
 * LoadAt logs it. KeepIfBetterAt is built from LoadAt and WriteAt, so what counts as a readable
 * kept run also decides what may be replaced.
 */
#include "game/ghost/GhostStore.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/SafeFile.h"
#include "engine/systems/storage/AtomicFile.h"
#include "engine/systems/storage/DataPaths.h"
#include "game/state/SaveKeys.h"

namespace game {

std::string GhostStore::PathFor(int level) {
    return eng::DataPaths::Resolve("ghosts/level_" + std::to_string(level) + ".ghost");
}

std::string GhostStore::PathForCourse(const std::string& name) {
    return eng::DataPaths::Resolve("ghosts/course_" + SaveKeys::CourseId(name) + ".ghost");
}

std::optional<GhostRun> GhostStore::LoadFile(const std::string& path, std::string& error) {
    // A file the player names may be a link; it must still be a regular file of sane size.
    std::string text;
    if (!eng::SafeFile::Read(path, eng::AtomicFile::kMaxReadBytes, text, error, eng::SafeFile::Links::Follow))
        return std::nullopt;
    // Decode takes bytes while this reader fills a string. The run's level is not checked here, as
    // the caller names a file and not a level.
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    GhostRun run;
    if (!GhostFile::Decode(bytes, run, error)) return std::nullopt;
    return run;
}

std::optional<GhostRun> GhostStore::Load(int level) { return LoadAt(PathFor(level), level); }

std::optional<GhostRun> GhostStore::LoadAt(const std::string& path, int level) {
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    std::string error;
    std::vector<uint8_t> bytes;
    if (!eng::AtomicFile::Read(path, bytes, error)) {
        // No kept run yet is the usual case and says nothing.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
            return std::nullopt;
        // symlink_status looks at the link itself, so a link whose target is gone still reaches
        // this warning instead of passing as no file.
        eng::Log::Warning("ghost: ignoring ", path, ": ", error);
        return std::nullopt;
    }
    GhostRun run;
    if (!GhostFile::Decode(bytes, run, error)) {
        eng::Log::Warning("ghost: ignoring ", path, ": ", error);
        return std::nullopt;
    }
    // Guards against a file copied under another level's name: a run of level 3 found at level 5's
    // path is ignored.
    if (run.level != level) {
        eng::Log::Warning("ghost: ignoring ", path, ": it holds a run of level ", run.level);
        return std::nullopt;
    }
    return run;
}

bool GhostStore::Write(const GhostRun& run) { return WriteAt(PathFor(run.level), run); }

bool GhostStore::WriteAt(const std::string& path, const GhostRun& run) {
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

bool GhostStore::KeepIfBetter(const GhostRun& run) { return KeepIfBetterAt(PathFor(run.level), run); }

// An unfinished or empty run is refused before the disk is touched. A damaged file, or one of
// another level, loads as nothing and is therefore overwritten by any finished run. With 1300
// steps on file, 1299 is written and 1300 is not.
bool GhostStore::KeepIfBetterAt(const std::string& path, const GhostRun& run) {
    if (run.finishSteps == 0 || run.samples.empty()) return false;
    if (std::optional<GhostRun> kept = LoadAt(path, run.level); kept && kept->finishSteps <= run.finishSteps) return false;
    return WriteAt(path, run);
}

bool GhostStore::ForgetCourse(const std::string& name) {
    const std::string path = PathForCourse(name);
    if (path.empty()) return true;
    std::error_code ec;
    std::filesystem::remove(path, ec);  // a link is removed itself, not its target
    if (ec) eng::Log::Warning("ghost: could not remove ", path, ": ", ec.message());
    // Removing a file that does not exist sets no error, so forgetting a course without a kept run
    // also succeeds.
    return !ec;
}

}  // namespace game
