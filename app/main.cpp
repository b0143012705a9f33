// quillhaven: the game binary.
#include <cstdio>

#include "app/HeadlessRunner.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    app::Options opt;
    std::string error;
    if (!app::ParseOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "quillhaven: %s\n%s", error.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (opt.help) { std::printf("%s", app::UsageText().c_str()); return 0; }
    if (opt.version) { std::printf("quillhaven %s\n", QH_VERSION); return 0; }

    // The window runner comes with the renderer; until then every run is headless.
    return app::HeadlessRunner(opt).Run();
}
