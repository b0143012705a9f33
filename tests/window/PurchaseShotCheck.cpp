// Checks the customizing garage's purchase screenshots (before.png, ask.png, moment.png in a
// folder): the question dims the garage behind its card; during the bought car's moment a band
// of light brightens one stretch of the screen's top, and only that stretch.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/window/ScreenshotPixels.h"

using shotcheck::Check;
using shotcheck::Pixels;

namespace {
float Brightness(const eng::Color& c) { return (c.r + c.g + c.b) / 3; }

float MeanBrightness(const Pixels& img) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < img.h; y += 3)
        for (int x = 0; x < img.w; x += 3, ++n) sum += Brightness(img.At(x, y));
    return float(sum / std::max(1, n));
}

// Per column: how much brighter `b` is than `a` over the top band of rows (above the car).
std::vector<float> ColumnGain(const Pixels& a, const Pixels& b) {
    std::vector<float> gain(size_t(a.w), 0);
    const int y0 = int(a.h * 0.75f), y1 = int(a.h * 0.95f);
    for (int x = 0; x < a.w; ++x) {
        double s = 0;
        for (int y = y0; y < y1; ++y) s += Brightness(b.At(x, y)) - Brightness(a.At(x, y));
        gain[size_t(x)] = float(s / std::max(1, y1 - y0));
    }
    return gain;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: purchase_shot_check FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    Pixels before, ask, moment;
    if (!before.Load((dir + "/before.png").c_str()) || !ask.Load((dir + "/ask.png").c_str()) ||
        !moment.Load((dir + "/moment.png").c_str()))
        return 1;
    Check(before.w == moment.w && before.h == moment.h && ask.w == before.w, "the three shots are the same size");
    if (shotcheck::failures) return 1;

    Check(MeanBrightness(ask) < MeanBrightness(before) * 0.85f, "the question dims the garage behind it");

    const std::vector<float> gain = ColumnGain(before, moment);
    const int window = std::max(8, before.w / 20);
    int bestAt = 0;
    float best = -1;
    for (int x = 0; x + window <= before.w; ++x) {
        float s = 0;
        for (int k = 0; k < window; ++k) s += gain[size_t(x + k)];
        if (s / window > best) best = s / window, bestAt = x;
    }
    Check(best > 0.08f, "a band of light brightens the top of the screen (gain " + std::to_string(best) + ")");
    float away = 0;
    int n = 0;
    for (int x = 0; x < before.w; ++x)
        if (x < bestAt - before.w / 6 || x > bestAt + window + before.w / 6) away += gain[size_t(x)], ++n;
    away /= std::max(1, n);
    Check(away < best * 0.3f, "away from the band the screen is as before (gain " + std::to_string(away) + ")");
    return shotcheck::failures ? 1 : 0;
}
