// Checks window screenshots of the menus (menu.png, levels.png, garage.png, settings.png,
// rating.png, profile.png in a folder) for what each panel must show: the green Play button and
// the gold title on the main menu; career 1's blue level card with its gold "next" ribbon, a gold
// lock on the locked second level and the gold title on the level selection; the green Continue
// button and the orange starter car on the garage's turntable; the settings' switches and marks;
// the rating dialog's five lit stars; the profile editor's name field and avatars. The menu scene is built again here, headless
// at the screenshot's size, to ask where each widget is.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/scenes/BuildList.h"
#include "tests/window/ScreenshotPixels.h"
#include "tests/window/WidgetShare.h"

using namespace game;

namespace {

using shotcheck::Check;
using shotcheck::Pixels;

using shotcheck::Blue;
using shotcheck::Gold;
using shotcheck::Green;
using shotcheck::Orange;
using shotcheck::Share;
using ColourTest = shotcheck::ColourTest;

// The share of a box of the screen, in fractions of its size, that passes `test`.
float ScreenShare(const Pixels& img, float x0, float y0, float x1, float y1, const ColourTest& test) {
    int hits = 0, all = 0;
    for (int y = int(y0 * img.h); y < int(y1 * img.h); y += 2)
        for (int x = int(x0 * img.w); x < int(x1 * img.w); x += 2) {
            ++all;
            hits += test(img.At(x, y));
        }
    return all ? float(hits) / float(all) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: menu_screenshot_check FOLDER WIDTH HEIGHT\n");
        return 2;
    }
    const std::string dir = argv[1];
    const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    Pixels menu, levels, garage, settings, rating, profile;
    if (!menu.Load((dir + "/menu.png").c_str()) || !levels.Load((dir + "/levels.png").c_str()) ||
        !garage.Load((dir + "/garage.png").c_str()) || !settings.Load((dir + "/settings.png").c_str()) ||
        !rating.Load((dir + "/rating.png").c_str()) || !profile.Load((dir + "/profile.png").c_str()))
        return 1;
    for (const Pixels* p : {&menu, &levels, &garage, &settings, &rating, &profile})
        Check(p->w == w && p->h == h, "size is the window's");

    eng::Prefs::OpenInMemory();
    eng::Engine engine;
    eng::Screen::SetSize(w, h);
    game::InstallBuildList(engine.Scenes());
    engine.Scenes().LoadNow("MainMenu");
    eng::Scene& scene = *engine.Scenes().Active();

    Check(Share(menu, scene, "PlayBtn_Menu", Green, 0.2f) > 0.5f, "main menu: the Play button is green");
    Check(Share(menu, scene, "TitleText", Gold, 0.05f) > 0.12f, "main menu: the title is written in gold");
    Check(Share(menu, scene, "GetFreeCoins", Orange, 0.3f) > 0.3f, "main menu: the free-coins button is orange");

    Check(Share(levels, scene, "SelectLevelBtn_lvlSec_0/Face", Blue, 0.08f) > 0.4f, "levels: level 1's card is career 1's blue");
    Check(Share(levels, scene, "SelectLevelBtn_lvlSec_0/Selector", Gold, 0.1f) > 0.3f, "levels: the next-level ribbon is on level 1");
    Check(Share(levels, scene, "SelectLevelBtn_lvlSec_1/Lock/LockIcon", Gold, 0.1f) > 0.2f, "levels: level 2 shows a gold lock");
    Check(Share(levels, scene, "TryForFree_1", Orange, 0.2f) > 0.2f, "levels: level 2 offers its try-for-free badge");
    Check(Share(levels, scene, "LevelList_0/LevelTitle", Gold, 0.05f) > 0.08f, "levels: the career's title is in gold");

    Check(Share(garage, scene, "onNext_vehicleSel", Green, 0.2f) > 0.5f, "garage: Continue is green for the owned car");
    Check(Share(garage, scene, "Next_vehicle", Blue, 0.2f) > 0.4f, "garage: the next-car arrow is drawn");
    Check(ScreenShare(garage, 0.35f, 0.3f, 0.65f, 0.62f, Orange) > 0.04f, "garage: the orange starter car stands on the turntable");

    Check(Share(settings, scene, "SettingsTitle", Gold, 0.05f) > 0.02f, "settings: the title is in gold");
    Check(Share(settings, scene, "OnSoundBtn_menu", Blue, 0.2f) > 0.3f, "settings: the sound switch is drawn");
    Check(Share(settings, scene, "SoundOn", Gold, 0.15f) > 0.15f, "settings: the sound-on mark shows");
    Check(Share(settings, scene, "ButtonCtrl", Gold, 0.15f) > 0.15f, "settings: the touch-buttons scheme is marked");

    Check(Share(rating, scene, "RateTitle", Gold, 0.05f) > 0.08f, "rating: the question is in gold");
    for (int i = 1; i <= 5; ++i)
        Check(Share(rating, scene, "RateUSStar_" + std::to_string(i), Gold, 0.3f) > 0.4f,
              "rating: star " + std::to_string(i) + " is lit (the row starts at five)");
    Check(Share(rating, scene, "QuitRateUS", Green, 0.2f) > 0.5f, "rating: the rate button is green");

    Check(Share(profile, scene, "playerNameInputField", shotcheck::White, 0.1f) > 0.5f, "profile: the name field is drawn");
    Check(Share(profile, scene, "saveSelectedImageIndex_0", Orange, 0.1f) > 0.15f, "profile: the first avatar is drawn");
    Check(Share(profile, scene, "saveSelectedImageIndex_1", Blue, 0.1f) > 0.15f, "profile: the second avatar is drawn");
    Check(Share(profile, scene, "savePlayerName", Blue, 0.2f) > 0.3f, "profile: the save button is drawn");
    return shotcheck::failures == 0 ? 0 : 1;
}
