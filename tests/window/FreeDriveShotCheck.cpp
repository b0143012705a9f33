// Checks a screenshot of free drive: the PNG has the window's size and many colours, sky over the
// horizon, and under it what the shot is of: "park" (the car at the spawn point, the grass of
// the home island before the stunt park) or "road" (the car on the endless road: grey asphalt).
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/window/ScreenshotPixels.h"

namespace {

using shotcheck::Check;
using shotcheck::Pixels;

// The share of pixels in a box (fractions of the image, y up) for which `test` holds.
float Share(const Pixels& img, float x0, float x1, float y0, float y1, const std::function<bool(const eng::Color&)>& test) {
    int n = 0, hit = 0;
    for (int y = int(y0 * img.h); y < int(y1 * img.h); y += 3)
        for (int x = int(x0 * img.w); x < int(x1 * img.w); x += 3, ++n)
            if (test(img.At(x, y))) ++hit;
    return n ? float(hit) / n : 0;
}

bool Sky(const eng::Color& c) { return c.b > c.r + 0.08f && c.b > 0.5f; }
bool Grass(const eng::Color& c) { return c.g > c.r + 0.1f && c.g > c.b + 0.1f; }
bool Asphalt(const eng::Color& c) {
    return std::abs(c.r - c.g) < 0.08f && std::abs(c.g - c.b) < 0.1f && c.g > 0.15f && c.g < 0.75f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: freedrive_shot_check PNG WIDTH HEIGHT park|road\n");
        return 2;
    }
    Pixels img;
    if (!img.Load(argv[1])) return 1;
    const std::string kind = argv[4];
    Check(img.w == std::atoi(argv[2]) && img.h == std::atoi(argv[3]), "size is the window's");
    Check(img.DistinctColours() > 40, "the frame shows a scene, not a few flat colours");
    Check(Share(img, 0.3f, 0.7f, 0.8f, 0.85f, Sky) > 0.5f, "sky above the horizon");
    if (kind == "park")
        Check(Share(img, 0.1f, 0.35f, 0.3f, 0.5f, Grass) > 0.5f, "the grass of the home island");
    else
        Check(Share(img, 0.38f, 0.62f, 0.02f, 0.2f, Asphalt) > 0.4f, "the road under the car");
    return shotcheck::failures ? 1 : 0;
}
