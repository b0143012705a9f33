// Checks a window screenshot of stunt level 0's completion panel at its last stage: the three
// stars lit in gold over the dark card, the score lines written on it (white words, gold
// numbers), the coin beside the total and the green NEXT button. Level 0 is built again here,
// headless at the screenshot's size, to ask where each widget is.
#include <cstdlib>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/storage/Prefs.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/GamePlayLaunch.h"
#include "tests/window/ScreenshotPixels.h"
#include "tests/window/WidgetShare.h"

using shotcheck::Check;
using shotcheck::Gold;
using shotcheck::Green;
using shotcheck::Pixels;
using shotcheck::Share;
using shotcheck::White;

namespace {

bool Card(const eng::Color& c) { return c.r < 0.2f && c.g < 0.2f && c.b > c.r && c.b < 0.35f; }

// One check of a share, printed with the share found.
void AtLeast(float share, float least, const std::string& what) {
    char buf[48];
    std::snprintf(buf, sizeof buf, " (%.3f of the widget, at least %.3f)", share, least);
    Check(share >= least, what + buf);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: completion_shot_check PNG WIDTH HEIGHT\n");
        return 2;
    }
    Pixels img;
    if (!img.Load(argv[1])) return 1;
    Check(img.w == std::atoi(argv[2]) && img.h == std::atoi(argv[3]), "size is the window's");

    eng::Prefs::OpenInMemory();
    eng::Engine engine;
    eng::Screen::SetSize(img.w, img.h);
    game::InstallBuildList(engine.Scenes());
    std::string error;
    Check(game::PrepareGamePlay(0, -1, false, error), "level 0 can be prepared " + error);
    engine.Scenes().LoadNow("GamePlay");
    eng::Scene& scene = *engine.Scenes().Active();

    AtLeast(Share(img, scene, "Complete_Panel/Star", Card, 0.02f), 0.4f, "the stars' card is drawn");
    for (int i = 0; i < 3; ++i)
        AtLeast(Share(img, scene, "Complete_Panel/Star/Star" + std::to_string(i), Gold, 0.3f), 0.5f,
                "star " + std::to_string(i + 1) + " is lit in gold");
    AtLeast(Share(img, scene, "Complete_Panel/Star/starsText", White), 0.01f, "the stars line is written");
    for (const char* line : {"timeTxt", "checkPointTxt", "NoCrashTxt", "totalTxt"}) {
        const std::string row = std::string("Complete_Panel/Star/") + line;
        AtLeast(Share(img, scene, row, Gold), 0.01f, std::string(line) + ": its number is written in gold");
        AtLeast(Share(img, scene, row + "Caption", White), 0.01f, std::string(line) + ": its words are written");
    }
    AtLeast(Share(img, scene, "Complete_Panel/Star/totalCoin", Gold, 0.2f), 0.3f, "the coin stands beside the total");
    AtLeast(Share(img, scene, "Complete_Panel/Star/OnBtn_Next", Green, 0.2f), 0.5f, "NEXT is green");
    AtLeast(Share(img, scene, "Complete_Panel/Star/OnBtn_Next/Text", White, 0.05f), 0.02f, "NEXT is labelled");
    return shotcheck::failures == 0 ? 0 : 1;
}
