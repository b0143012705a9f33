// Checks the window screenshots of level 0 taken by tests/scripts/feel_shots.txt: each has the
// window's size; the one just after a respawn looks down the road from behind the car (asphalt
// ahead of the car, not water or the underside of the course); the sea meets the sky in a level
// horizon line, clearly apart from the sky, and moves between two frames while the road stands
// still; with nitro on, the car is wrapped in its blue glow and speed lines.
#include <algorithm>
#include <cmath>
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

// Rows counted from the top, as in an image viewer.
eng::Color Top(const Pixels& img, int x, int yTop) { return img.At(x, img.h - 1 - yTop); }

float Luma(const eng::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

eng::Color Mean(const Pixels& img, int x, int y0, int y1) {
    eng::Color s{0, 0, 0, 1};
    for (int y = y0; y <= y1; ++y) {
        const eng::Color c = Top(img, x, y);
        s.r += c.r, s.g += c.g, s.b += c.b;
    }
    const float n = float(y1 - y0 + 1);
    return {s.r / n, s.g / n, s.b / n, 1};
}

float Apart(const eng::Color& a, const eng::Color& b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// Mean difference of two shots over a box (top-based rows), every second pixel.
float Moved(const Pixels& a, const Pixels& b, int x0, int y0, int x1, int y1) {
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2, ++n) {
            const eng::Color p = Top(a, x, y), q = Top(b, x, y);
            sum += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
        }
    return n ? float(sum / (3.0 * n)) : 0;
}

// The nitro's light: a pale, clearly blue colour that neither asphalt, paint nor the car has.
bool NitroGlow(float r, float g, float b) { return b > 0.8f && b - r > 0.25f && g > 0.55f; }

// Columns of open sea on both sides of the course, clear of the HUD plates.
constexpr int kSeaColumns[] = {330, 1000, 1240};

void CheckHorizon(const Pixels& a, const Pixels& b) {
    // The horizon in each column: the sharpest fall of brightness, going down, in the band
    // where the chase camera puts it.
    int rows[3];
    for (int i = 0; i < 3; ++i) {
        const int x = kSeaColumns[i];
        float best = -1;
        for (int y = 225; y < 320; ++y) {
            const float drop = Luma(Top(a, x, y - 2)) - Luma(Top(a, x, y + 2));
            if (drop > best) best = drop, rows[i] = y;
        }
    }
    const int lo = *std::min_element(rows, rows + 3), hi = *std::max_element(rows, rows + 3);
    Check(hi - lo <= 3, "the horizon is one level line (rows " + std::to_string(lo) + "-" + std::to_string(hi) + ")");
    for (int i = 0; i < 3; ++i) {
        const int x = kSeaColumns[i], h = rows[i];
        const eng::Color sky = Mean(a, x, h - 14, h - 4), sea = Mean(a, x, h + 4, h + 14);
        char line[160];
        std::snprintf(line, sizeof line, "at x %d the sea below the horizon (%.2f %.2f %.2f) differs from the sky (%.2f %.2f %.2f) by %.2f",
                      x, sea.r, sea.g, sea.b, sky.r, sky.g, sky.b, Apart(sea, sky));
        Check(Apart(sea, sky) > 0.15f && Luma(sea) < Luma(sky) && sea.b > sea.r + 0.1f, line);
    }
    // Between the two frames the sea moves and the road does not: it is the water, not the view.
    const int h = hi;
    const float sea = Moved(a, b, 1050, h + 36, 1270, h + 96);
    const float road = Moved(a, b, 560, 340, 720, 400);
    char line[120];
    std::snprintf(line, sizeof line, "the sea moves between the frames (%.4f) while the road stands still (%.4f)", sea, road);
    Check(sea > 0.004f && road < sea * 0.25f, line);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: feel_shot_check HUD.png NITRO.png RESPAWN.png WATER_A.png WATER_B.png\n");
        return 2;
    }
    Pixels hud, nitro, respawn, waterA, waterB;
    if (!hud.Load(argv[1]) || !nitro.Load(argv[2]) || !respawn.Load(argv[3]) || !waterA.Load(argv[4]) ||
        !waterB.Load(argv[5]))
        return 1;
    const Pixels* shots[] = {&hud, &nitro, &respawn, &waterA, &waterB};
    bool sized = true;
    for (const Pixels* p : shots) sized = sized && p->w == 1280 && p->h == 720;
    Check(sized, "the shots have the window's size");
    if (!sized) return 1;
    // Ahead of the car, left of the centre line: at least most of a small patch is road.
    int road = 0, all = 0;
    for (int y = 360; y < 400; y += 4)
        for (int x = 520; x < 600; x += 4, ++all) road += Asphalt(respawn.At(x, y));
    Check(road * 2 > all, "after the respawn the camera looks down the road (" + std::to_string(road) + " of " +
                              std::to_string(all) + " road pixels)");
    CheckHorizon(waterA, waterB);
    // Round the car (rows 380-640 from the top): the nitro's glow against the same box at rest.
    const float on = shotcheck::BoxShare(nitro, 500, 80, 780, 340, NitroGlow);
    const float off = shotcheck::BoxShare(hud, 500, 80, 780, 340, NitroGlow);
    char line[120];
    std::snprintf(line, sizeof line, "with nitro on the car glows (%.1f %% of the box round it, %.1f %% at rest)",
                  on * 100, off * 100);
    Check(on > 0.06f && on > off * 4 + 0.02f, line);
    return failures == 0 ? 0 : 1;
}
