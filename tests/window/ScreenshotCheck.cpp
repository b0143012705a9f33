// Checks a window screenshot of the demo scene: the PNG has the window's size, is not one
// colour, shows sky at the top, and shows the demo panel exactly where its RectTransform puts
// it (the scene is built again here, headless, to ask the panel for its screen rectangle).
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/scenes/BuildList.h"
#include "tests/window/ScreenshotPixels.h"

using namespace game;

namespace {

using shotcheck::Check;
using shotcheck::failures;

float Distance(const eng::Color& a, const eng::Color& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshot_check PNG [WIDTH HEIGHT]\n");
        return 2;
    }
    int expectW = argc >= 4 ? std::atoi(argv[2]) : 1280, expectH = argc >= 4 ? std::atoi(argv[3]) : 720;
    shotcheck::Pixels img;
    if (!img.Load(argv[1])) return 1;
    Check(img.w == expectW && img.h == expectH,
          "size " + std::to_string(img.w) + "x" + std::to_string(img.h) + " is the window's");

    // Not uniform: many distinct colours.
    int distinct = 0;
    eng::Color first = img.At(0, 0);
    for (int y = 0; y < img.h; y += 16)
        for (int x = 0; x < img.w; x += 16)
            if (Distance(img.At(x, y), first) > 0.1f) ++distinct;
    Check(distinct > 100, "the frame is not one colour");

    // Sky at the top: blue above red, bright enough, across the row.
    bool sky = true;
    for (int x = 20; x < img.w; x += 200) {
        eng::Color c = img.At(x, img.h - 4);
        if (!(c.b > c.r + 0.15f && c.b > 0.5f)) sky = false;
    }
    Check(sky, "the top row is sky blue");

    // The panel, from the scene's own layout at this size.
    eng::Engine engine;
    eng::Screen::SetSize(img.w, img.h);
    game::InstallBuildList(engine.Scenes());
    engine.Scenes().LoadNow("Demo");
    eng::GameObject* panel = engine.Scenes().Active()->Find("DemoPanel");
    Check(panel != nullptr, "the demo scene has DemoPanel");
    if (panel) {
        eng::Rect r = panel->GetComponent<eng::RectTransform>()->ScreenRect();
        // The demo panel sits 40 units from the bottom-left corner, 420x200 units, on a canvas
        // whose unit is sqrt(w/1280 * h/720) pixels.
        float unit = std::sqrt(img.w / 1280.0f * img.h / 720.0f);
        Check(std::fabs(r.x - 40 * unit) < 1 && std::fabs(r.y - 40 * unit) < 1 && std::fabs(r.w - 420 * unit) < 1 &&
                  std::fabs(r.h - 200 * unit) < 1,
              "the panel's rectangle scales with the window");
        eng::Color want = panel->GetComponent<eng::Image>()->color;
        // Inside: a point left of the button and below the title; just outside: each side.
        int ix = int(r.x + 25), iy = int(r.y + r.h * 0.5f);
        Check(Distance(img.At(ix, iy), want) < 0.08f, "panel colour inside its rectangle");
        int inside = 0, outside = 0;
        for (int k = 0; k < 5; ++k) {
            int y = int(r.y + r.h * (0.3f + 0.1f * k));
            if (Distance(img.At(int(r.x + 6 + k), y), want) < 0.08f) ++inside;
            if (Distance(img.At(int(r.XMax() + 6 + k), y), want) < 0.08f) ++outside;
        }
        Check(inside == 5, "the panel's left edge is where its rectangle starts");
        Check(outside == 0, "nothing of the panel right of its rectangle");
        int above = 0;
        for (int x = int(r.x + 40); x < int(r.XMax() - 40); x += 20)
            if (Distance(img.At(x, int(r.YMax() + 6)), want) < 0.08f) ++above;
        Check(above == 0, "nothing of the panel above its rectangle");
    }
    return failures == 0 ? 0 : 1;
}
