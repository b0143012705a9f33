#include "app/Services.h"

#include <filesystem>
#include <system_error>

#include "engine/audio/AudioCache.h"
#include "engine/platform/Platform.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Prefs.h"

namespace app {

bool StartServices(const Options& o, std::string& error) {
    if (!o.dataDir.empty()) {
        std::error_code ec;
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
    eng::Prefs::Open(eng::DataPaths::Root());
    eng::AudioCache::SetFolder(eng::DataPaths::Root() + "/cache/audio");
    return true;
}

void StopServices() { eng::Prefs::Close(); }

}  // namespace app
