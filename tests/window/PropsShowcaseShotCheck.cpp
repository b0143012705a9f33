// Checks a window screenshot of the props showcase: the window's size, sky at the top, and a
// course in the lower half that is more than one flat colour (road, props and their bright
// hazard stripes and lamps).
#include <cmath>
#include <cstdio>

#include "tests/window/ScreenshotPixels.h"

using shotcheck::Check;
using shotcheck::BoxShare;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: propsshowcase_shot_check PNG\n");
        return 2;
    }
    shotcheck::Pixels img;
    if (!img.Load(argv[1], "propsshowcase_shot_check: ")) return 1;
    Check(img.w == 1280 && img.h == 720, "the picture has the window's size");
    auto sky = [](float r, float g, float b) { return b > 0.55f && b > r + 0.05f; };
    Check(BoxShare(img, 0, 670, 1280, 720, sky) > 0.7f, "sky across the top");
    // Warm, saturated colours: the orange cradle and platforms, the yellow-black stripes, the lamps.
    auto warm = [](float r, float g, float b) { return r > 0.6f && r > b + 0.35f; };
    Check(BoxShare(img, 0, 0, 1280, 400, warm) > 0.01f, "warm prop colours in the lower half");
    auto grey = [](float r, float g, float b) { return std::fabs(r - g) < 0.06f && std::fabs(g - b) < 0.08f && r < 0.45f; };
    Check(BoxShare(img, 0, 0, 1280, 400, grey) > 0.05f, "the dark road in the lower half");
    return shotcheck::failures ? 1 : 0;
}
