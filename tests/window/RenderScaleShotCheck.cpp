// Checks two window screenshots of stunt level 0, one at full render scale and one at 70 %: the
// interface is drawn at the window's own resolution in both (the pause button's pixels are the
// same, edges as crisp), while the 3D view behind it was drawn at another resolution (its
// pixels differ).
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/GamePlayLaunch.h"
#include "tests/window/ScreenshotPixels.h"

using namespace game;

namespace {

using shotcheck::Check;
using shotcheck::failures;
using shotcheck::Pixels;

float Diff(const eng::Color& a, const eng::Color& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// Share of horizontal neighbours in a rectangle that differ by more than a step.
double SharpSteps(const Pixels& img, const eng::Rect& r) {
    int steps = 0, pairs = 0;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
        for (int x = int(r.x); x + 1 < int(r.x + r.w); ++x, ++pairs)
            if (Diff(img.At(x, y), img.At(x + 1, y)) > 0.25f) ++steps;
    return pairs ? double(steps) / pairs : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_scale_shot_check FULL.png SCALED.png\n");
        return 2;
    }
    Pixels full, scaled;
    if (!full.Load(argv[1]) || !scaled.Load(argv[2])) return 1;
    Check(full.w == scaled.w && full.h == scaled.h, "both shots have the window's size");
    if (failures) return 1;

    eng::Prefs::OpenInMemory();
    eng::Engine engine;
    eng::Screen::SetSize(full.w, full.h);
    game::InstallBuildList(engine.Scenes());
    std::string error;
    Check(game::PrepareGamePlay(0, -1, false, error), "level 0 can be prepared " + error);
    engine.Scenes().LoadNow("GamePlay");
    eng::GameObject* pause = engine.Scenes().Active()->Find("pauseBtn");
    Check(pause && pause->GetComponent<eng::RectTransform>(), "the HUD has pauseBtn");
    if (failures) return 1;
    eng::Rect b = pause->GetComponent<eng::RectTransform>()->ScreenRect();
    // The button and its icon: the same pixels at both scales.
    int differing = 0, total = 0;
    for (int y = int(b.y) + 4; y < int(b.y + b.h) - 4; ++y)
        for (int x = int(b.x) + 4; x < int(b.x + b.w) - 4; ++x, ++total)
            if (Diff(full.At(x, y), scaled.At(x, y)) > 0.02f) ++differing;
    Check(total > 0 && differing <= total / 100, "the pause button is the same at 70 % (" +
                                                     std::to_string(differing) + " of " + std::to_string(total) +
                                                     " pixels differ)");
    double buttonFull = SharpSteps(full, b), buttonScaled = SharpSteps(scaled, b);
    Check(buttonScaled >= buttonFull * 0.95 && buttonFull > 0, "the button's icon edges are as crisp at 70 %");
    // The road ahead of the car, in the lower middle of the screen.
    eng::Rect road{full.w * 0.3f, full.h * 0.05f, full.w * 0.4f, full.h * 0.2f};
    double roadFull = SharpSteps(full, road), roadScaled = SharpSteps(scaled, road);
    std::printf("sharp steps: button %.4f / %.4f, 3D view %.4f / %.4f\n", buttonFull, buttonScaled, roadFull,
                roadScaled);
    int changed = 0;
    for (int y = 0; y < full.h; y += 3)
        for (int x = 0; x < full.w; x += 3)
            if (Diff(full.At(x, y), scaled.At(x, y)) > 0.05f) ++changed;
    Check(changed > 100, "the 3D view was drawn at another resolution");
    return failures == 0 ? 0 : 1;
}
