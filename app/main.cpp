// quillhaven: the game binary.
#include <cstdio>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/Services.h"
#include "app/WindowRunner.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/ui/Toast.h"

int main(int argc, char** argv) {
    app::Options opt;
    std::string error;
    if (!app::ParseOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "quillhaven: %s\n", error.c_str());
        return 2;
    }
    if (opt.help) { std::printf("%s", app::UsageText().c_str()); return 0; }
    if (opt.version) { std::printf("quillhaven %s\n", QH_VERSION); return 0; }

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
