// Checks a window screenshot of stunt level 0 in play: the PNG has the window's size and many
// colours, and the HUD is drawn where its widgets are: the orange pause button, the dark level
// plate, the red life icons (the scene is built again here, headless, to ask for the rectangles).
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/GamePlayLaunch.h"
#include "tests/window/BannerInset.h"
#include "tests/window/ScreenshotPixels.h"

using namespace game;

namespace {

using shotcheck::Check;
using shotcheck::failures;
using shotcheck::Pixels;

// The colour at the centre of a widget's screen rectangle.
eng::Color CentreOf(const Pixels& img, eng::Scene& scene, const std::string& name, bool& found) {
    eng::GameObject* o = scene.Find(name);
    found = o && o->GetComponent<eng::RectTransform>();
    if (!found) return {};
    eng::Rect r = o->GetComponent<eng::RectTransform>()->ScreenRect();
    return img.At(int(r.x + r.w / 2), int(r.y + r.h / 2));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: stunt_screenshot_check PNG WIDTH HEIGHT\n");
        return 2;
    }
    Pixels img;
    if (!img.Load(argv[1])) return 1;
    Check(img.w == std::atoi(argv[2]) && img.h == std::atoi(argv[3]), "size is the window's");
    Check(img.DistinctColours() > 40, "the frame shows a scene, not a few flat colours");

    eng::Prefs::OpenInMemory();
    eng::Engine engine;
    eng::Screen::SetSize(img.w, img.h);
    game::InstallBuildList(engine.Scenes());
    std::string error;
    Check(game::PrepareGamePlay(0, -1, false, error), "level 0 can be prepared " + error);
    engine.Scenes().LoadNow("GamePlay");
    eng::Scene& scene = *engine.Scenes().Active();
    shotcheck::FollowTopBanner(img, scene);
    bool found = false;
    eng::Color pause = CentreOf(img, scene, "pauseBtn", found);
    Check(found, "the HUD has pauseBtn");
    Check(pause.r > 0.8f && pause.g > 0.4f && pause.g < 0.8f && pause.b < 0.35f, "the pause button is orange");
    eng::Color plate = CentreOf(img, scene, "InfoPlate", found);
    Check(found && plate.r + plate.g + plate.b < 1.2f, "the level plate is dark");
    eng::GameObject* life = scene.Find("Life0");
    bool red = false;
    if (life) {
        eng::Rect r = life->GetComponent<eng::RectTransform>()->ScreenRect();
        for (int y = int(r.y); y < int(r.y + r.h) && !red; ++y)
            for (int x = int(r.x); x < int(r.x + r.w) && !red; ++x) {
                eng::Color c = img.At(x, y);
                red = c.r > 0.8f && c.g < 0.5f && c.b < 0.5f;
            }
    }
    Check(red, "a red life icon is drawn");
    return failures == 0 ? 0 : 1;
}
