// Checks a window screenshot of the test track: the window's size, sky at the top, the player's
// orange starter car in the middle of the lower half (the chase camera is behind it), and the
// on-screen gas button drawn green where its RectTransform puts it (the HUD is built again here,
// headless, to ask the button for its screen rectangle).
#include <cstdio>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/scenes/DrivingControls.h"
#include "tests/window/ScreenshotPixels.h"

using namespace game;

namespace {

using shotcheck::Check;
using shotcheck::BoxShare;
using shotcheck::failures;


}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: testtrack_shot_check PNG\n");
        return 2;
    }
    shotcheck::Pixels img;
    if (!img.Load(argv[1], "testtrack_shot_check: ")) return 1;
    Check(img.w == 1280 && img.h == 720, "the picture has the window's size");
    auto sky = [](float r, float g, float b) { return b > 0.6f && b > r + 0.1f; };
    Check(BoxShare(img, 0, 650, 1280, 720, sky) > 0.8f, "sky across the top");
    auto orange = [](float r, float g, float b) { return r > 0.7f && g > 0.3f && g < 0.8f && b < 0.3f; };
    Check(BoxShare(img, 500, 150, 780, 400, orange) > 0.1f, "the orange car in the middle, in front of the camera");

    eng::Screen::SetSize(1280, 720);
    eng::Engine engine;
    engine.Scenes().SetBuildList({{"hud", [](eng::Scene& s) { game::CreateDrivingHud(s); }}});
    engine.Scenes().LoadNow(0);
    const eng::Rect gas = engine.Scenes().Active()->Find("Gas")->GetComponent<eng::RectTransform>()->ScreenRect();
    auto green = [](float r, float g, float b) { return g > 0.5f && g > r + 0.2f && g > b + 0.2f; };
    const float inside =
        BoxShare(img, int(gas.x + 15), int(gas.y + 15), int(gas.XMax() - 15), int(gas.YMax() - 15), green);
    Check(inside > 0.6f, "the gas button is drawn green inside its rectangle");
    return failures ? 1 : 0;
}
