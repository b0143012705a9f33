// Checks the window screenshots of level 0 taken by tests/scripts/feel_shots.txt: each has the
// window's size, the one just after a respawn looks down the road from behind the car (asphalt
// ahead of the car, not water or the underside of the course). The nitro shot is for the eye.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/window/ScreenshotPixels.h"

using shotcheck::Check;
using shotcheck::failures;
using shotcheck::Pixels;

namespace {
bool Asphalt(const eng::Color& c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi - lo < 0.08f && hi > 0.15f && hi < 0.6f;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: feel_shot_check HUD.png NITRO.png RESPAWN.png\n");
        return 2;
    }
    Pixels hud, nitro, respawn;
    if (!hud.Load(argv[1]) || !nitro.Load(argv[2]) || !respawn.Load(argv[3])) return 1;
    Check(hud.w == 1280 && hud.h == 720 && nitro.w == 1280 && respawn.w == 1280, "the shots have the window's size");
    // Ahead of the car, left of the centre line: at least most of a small patch is road.
    int road = 0, all = 0;
    for (int y = 360; y < 400; y += 4)
        for (int x = 520; x < 600; x += 4, ++all) road += Asphalt(respawn.At(x, y));
    Check(road * 2 > all, "after the respawn the camera looks down the road (" + std::to_string(road) + " of " +
                              std::to_string(all) + " road pixels)");
    return failures == 0 ? 0 : 1;
}
