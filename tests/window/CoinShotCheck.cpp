// Checks coin.png (level 0 on autopilot, the first coin ahead on the road): the coin reads as a
// lit gold piece, not a flat blob — bright yellow gold on its rim and body, and a deeper orange
// gold on its stamped face, both inside the coin's part of the frame.
#include <cstdio>
#include <string>

#include "tests/window/ScreenshotPixels.h"

using shotcheck::Check;
using shotcheck::Pixels;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: coin_shot_check coin.png\n");
        return 2;
    }
    Pixels img;
    if (!img.Load(argv[1])) return 1;
    // The coin stands on the road ahead, above the car, in the middle of the frame.
    const int x0 = int(img.w * 0.45f), x1 = int(img.w * 0.55f), y0 = int(img.h * 0.45f), y1 = int(img.h * 0.60f);
    int bright = 0, deep = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const eng::Color c = img.At(x, y);
            if (c.r < 0.6f || c.b > 0.45f * c.r) continue;  // not gold
            const float g = c.g / c.r;
            if (g > 0.85f) ++bright;
            else if (g > 0.62f && g < 0.78f) ++deep;
        }
    Check(bright > 150, "the coin's bright gold shows (" + std::to_string(bright) + " pixels)");
    Check(deep > 60, "its deeper stamped face shows (" + std::to_string(deep) + " pixels)");
    return shotcheck::failures ? 1 : 0;
}
