/*
 * Brings up the services that need the data folder or the options, and takes the store and the
 * folder's lock down again. Order matters in StartServices: the root is settled first, the lock is
 * taken on it, and only then is the store opened.
 */
#include "app/Services.h"

#include <filesystem>
#include <system_error>

#include "engine/systems/audio/AudioCache.h"
#include "engine/base/Log.h"
#include "engine/systems/platform/InstanceLock.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/storage/DataPaths.h"
#include "engine/systems/storage/Prefs.h"
#include "game/state/GameLanguage.h"

namespace app {

bool StartServices(const Options& o, std::string& error) {
    if (!o.dataDir.empty()) {
        std::error_code ec;
        // Made absolute so that a later change of working directory cannot move the data;
        // "./a/../b" under /home becomes "/home/b".
        std::string dir = std::filesystem::absolute(o.dataDir, ec).lexically_normal().string();
        if (ec || !eng::DataPaths::EnsureFolder(dir, error)) {
            error = "--data-dir: " + (ec ? "cannot use \"" + o.dataDir + "\": " + ec.message() : error);
            return false;
        }
        eng::DataPaths::SetRoot(dir);
    }
    eng::Platform::SetDeviceMemoryMb(o.deviceMemoryMb);
    eng::Platform::SetOffline(o.offline);
    eng::Platform::SetOnline(o.online);
    eng::PlatformKind kind = eng::PlatformKind::Phone;
    eng::Platform::ParsePlatform(o.platform, kind);
    eng::Platform::SetPlatform(kind);
    // One game per data folder: a second copy would write back its own balance over the first's.
    const std::string root = eng::DataPaths::Root();
    std::string lockError;
    // A taken lock ends the start before the store is opened; an unavailable one only logs a
    // warning, and the game runs on without it.
    switch (eng::InstanceLock::Acquire(root, lockError)) {
        case eng::InstanceLock::Result::Held: break;
        case eng::InstanceLock::Result::Taken: error = lockError; return false;
        case eng::InstanceLock::Result::Unavailable: eng::Log::Warning("quillhaven: ", lockError); break;
    }
    eng::Prefs::Open(root);
    // The player's language (or the environment's) before the first scene shows a text.
    game::GameLanguage::ApplyStored();
    eng::AudioCache::SetFolder(root + "/cache/audio", root);
    return true;
}

void StopServices() {
    // The store closes while the lock is still held, so another copy cannot open it halfway
    // through.
    eng::Prefs::Close();
    eng::InstanceLock::Release();
}

}  // namespace app
