// Checks the landing dust shots of level 0 on autopilot: dust.png, a moment after the car's
// first hard landing, shows a puff of sandy dust round the car's tail, and before.png, the same
// chase view on the road before any landing, does not (so the road, the car and the floor alone
// do not pass for dust).
#include <cstdio>
#include <string>

#include "tests/window/ScreenshotPixels.h"

using shotcheck::Check;
using shotcheck::Pixels;

namespace {
// Sandy grey: warm (red over green over blue) but only a little, and neither dark nor white.
// The yellow car (blue far below red), the grey road and the white lines (red close to blue)
// and the blue floor are not.
bool Dusty(const eng::Color& c) {
    const float warm = c.r - c.b;
    return c.r > 0.45f && c.r < 0.9f && c.r >= c.g && c.g >= c.b && warm > 0.06f && warm < 0.25f;
}

int DustPixels(const Pixels& img) {
    // The car's tail and the ground just behind it: the lower middle of the chase view.
    const int x0 = int(img.w * 0.40f), x1 = int(img.w * 0.60f), y0 = int(img.h * 0.12f), y1 = int(img.h * 0.34f);
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Dusty(img.At(x, y))) ++n;
    return n;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: landing_dust_shot_check SHOTS_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    Pixels before, dust;
    if (!before.Load((dir + "/before.png").c_str()) || !dust.Load((dir + "/dust.png").c_str())) return 1;
    const int b = DustPixels(before), d = DustPixels(dust);
    Check(d > 1500, "the landing throws dust round the car's tail (" + std::to_string(d) + " pixels)");
    Check(b * 4 < d, "before the landing there is none (" + std::to_string(b) + " pixels)");
    return shotcheck::failures ? 1 : 0;
}
