// Checks the customizing garage's window screenshots (car0.png .. car6.png, styled.png,
// level.png in a folder): each roster car stands in the middle of the frame in its factory paint
// and fills its part of it; the styled car shows the chosen red paint and purple rims; in level 0
// the same car wears them: the red paint, none of its factory paint, the purple rims.
#include <cmath>
#include <cstdio>
#include <string>

#include "game/scenes/CarTemplates.h"
#include "tests/window/ScreenshotPixels.h"

using namespace game;

namespace {

using shotcheck::Check;
using shotcheck::Pixels;

// The same hue and saturation as `target`, lit or shaded: both scaled to a brightest channel of 1.
bool Like(const eng::Color& c, const eng::Color& target) {
    const float m = std::max({c.r, c.g, c.b}), t = std::max({target.r, target.g, target.b});
    if (m < 0.12f || t <= 0) return false;
    return std::abs(c.r / m - target.r / t) < 0.22f && std::abs(c.g / m - target.g / t) < 0.22f &&
           std::abs(c.b / m - target.b / t) < 0.22f;
}

struct Box {
    float x0, y0, x1, y1;  // fractions of the frame, y up
};

float Share(const Pixels& img, const Box& b, const eng::Color& target) {
    return shotcheck::BoxShare(img, int(b.x0 * img.w), int(b.y0 * img.h), int(b.x1 * img.w), int(b.y1 * img.h),
                               [&](float r, float g, float bl) { return Like({r, g, bl}, target); });
}

// The share of the frame's width between the first and last column showing `target` in the box.
float Span(const Pixels& img, const Box& b, const eng::Color& target) {
    int first = -1, last = -1;
    for (int x = int(b.x0 * img.w); x < int(b.x1 * img.w); x += 2) {
        int hits = 0;
        for (int y = int(b.y0 * img.h); y < int(b.y1 * img.h); y += 4) hits += Like(img.At(x, y), target);
        if (hits >= 3) {
            if (first < 0) first = x;
            last = x;
        }
    }
    return first < 0 ? 0 : float(last - first) / float(img.w);
}

const Box kCarBox{0.22f, 0.2f, 0.85f, 0.72f};  // where the garage's platform holds the car
const eng::Color kRed{0.88f, 0.1f, 0.12f};     // paint option 2
const eng::Color kPurple{0.7f, 0.3f, 0.95f};   // rim colour option 7

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: garage_shot_check FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    const auto& roster = game::CarRoster();
    for (size_t i = 0; i < roster.size(); ++i) {
        Pixels img;
        const std::string file = "car" + std::to_string(i) + ".png";
        if (!img.Load((dir + "/" + file).c_str())) return 1;
        const float share = Share(img, kCarBox, roster[i].body), span = Span(img, kCarBox, roster[i].body);
        Check(share > 0.05f, file + ": " + roster[i].displayName + "'s paint covers the middle (" + std::to_string(share) + ")");
        Check(span > 0.3f, file + ": the car spans a third of the frame (" + std::to_string(span) + ")");
    }
    {
        Pixels img;
        if (!img.Load((dir + "/styled.png").c_str())) return 1;
        Check(Share(img, kCarBox, kRed) > 0.05f, "styled.png: the chosen red paint");
        const Box body{0.3f, 0.34f, 0.8f, 0.72f};  // above the open colour bar and its green swatch
        Check(Share(img, body, roster[2].body) < 0.01f, "styled.png: none of the factory paint left");
        Check(Share(img, kCarBox, kPurple) > 0.005f, "styled.png: the chosen purple rims");
    }
    {
        Pixels img;
        if (!img.Load((dir + "/level.png").c_str())) return 1;
        const Box car{0.35f, 0.2f, 0.65f, 0.65f};  // behind the car, under the chase camera
        Check(Share(img, car, kRed) > 0.04f, "level.png: the car in the red paint chosen in the garage");
        Check(Share(img, car, roster[2].body) < 0.01f, "level.png: none of the factory paint left");
        Check(Share(img, car, kPurple) > 0.001f, "level.png: the purple rims chosen in the garage");
    }
    return shotcheck::failures == 0 ? 0 : 1;
}
