// quillhaven: the game binary.
#include <cstdio>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/Services.h"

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
    // The window runner comes with the renderer; until then every run is headless.
    int code = app::HeadlessRunner(opt).Run();
    app::StopServices();
    return code;
}
