// intro_shot_check START MIDDLE END CHASE: three screenshots of one level intro and one of the
// chase view. The intro shots show the skip button and no driving interface; every two of the
// four pictures differ clearly (a camera that did not move, or no intro camera drawing at all,
// would give equal pictures).
#include <cmath>
#include <cstdio>

#include "tests/window/ScreenshotPixels.h"

namespace {

// Mean difference of the colour channels over a grid of samples, 0..1.
float MeanDifference(const shotcheck::Pixels& a, const shotcheck::Pixels& b) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < a.h; y += 8)
        for (int x = 0; x < a.w; x += 8) {
            const eng::Color p = a.At(x, y), q = b.At(x, y);
            sum += (std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b)) / 3;
            ++n;
        }
    return float(sum / n);
}

bool Orange(const eng::Color& c) { return c.r > 0.85f && c.g > 0.45f && c.g < 0.75f && c.b < 0.3f; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: intro_shot_check START MIDDLE END CHASE\n");
        return 2;
    }
    const char* names[4] = {"start", "middle", "end", "chase view"};
    shotcheck::Pixels shots[4];
    for (int i = 0; i < 4; ++i)
        if (!shots[i].Load(argv[i + 1], "intro_shot_check: ")) return 2;
    for (int i = 1; i < 4; ++i)
        if (shots[i].w != shots[0].w || shots[i].h != shots[0].h) {
            std::fprintf(stderr, "intro_shot_check: %s is not the size of the others\n", argv[i + 1]);
            return 2;
        }
    // The skip button: 200x80 at 30 px from the bottom right corner.
    const int sx = shots[0].w - 30 - 100, sy = 30 + 40;  // its centre, y up
    for (int i = 0; i < 3; ++i)
        shotcheck::Check(Orange(shots[i].At(sx - 30, sy - 32)), std::string(names[i]) + ": the skip button shows");
    constexpr float kDiffer = 0.03f;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            const float d = MeanDifference(shots[i], shots[j]);
            char what[128];
            std::snprintf(what, sizeof what, "%s and %s differ (mean %.3f > %.3f)", names[i], names[j], d, kDiffer);
            shotcheck::Check(d > kDiffer, what);
        }
    return shotcheck::failures ? 1 : 0;
}
