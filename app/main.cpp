// quillhaven: the game binary.
#include <csignal>
#include <cstdio>

#include "app/BuildCommit.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/ReplayCommand.h"
#include "app/Services.h"
#include "app/WindowRunner.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/ui/Toast.h"
#include "game/state/ContentFolder.h"

int main(int argc, char** argv) {
    // A file-size limit (ulimit -f) would otherwise kill the game at the first write past it;
    // ignored, the write fails with EFBIG, which the store and the file writers report and live
    // through like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    app::Options opt;
    std::string error;
    if (!app::ParseOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "quillhaven: %s\n", error.c_str());
        return 2;
    }
    if (opt.help) { std::printf("%s", app::UsageText().c_str()); return 0; }
    if (opt.version) { std::printf("quillhaven %s (commit %s)\n", QH_VERSION, app::kBuildCommit); return 0; }
    // Without its levels the game cannot start anything: say which folder, once.
    if (!game::content::Check(game::content::Folder(), error)) {
        std::fprintf(stderr, "quillhaven: %s\n", error.c_str());
        return 2;
    }

    // A kept run named on the command line: headless, its finish time is all there is to show.
    if (!opt.replay.empty() && opt.headless && opt.screenshot.empty()) return app::PrintReplay(opt.replay);

    if (!app::StartServices(opt, error)) {
        std::fprintf(stderr, "quillhaven: %s\n", error.c_str());
        return 2;
    }
    // The platform's toasts show in game, over every scene.
    eng::Platform::SetToastHandler([](const std::string& m) { eng::Toast::Show(m); });
    // Headless without GL unless a screenshot is asked for (then a hidden GL window).
    int code = opt.headless && opt.screenshot.empty() ? app::HeadlessRunner(opt).Run()
                                                      : app::WindowRunner(opt).Run();
    app::StopServices();
    return code;
}
