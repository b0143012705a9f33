// Checks two window screenshots of race 40: mid-race, the ranking board on the HUD shows a row of
// text for each of the three racers; on the result board, the card is drawn with its gold title and
// three rows of text, one of them (the player's) in the player colour. The race scene is
// built again here, headless, to ask where the widgets are.
#include <cstdio>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/RaceBuild.h"
#include "tests/window/BannerInset.h"
#include "tests/window/ScreenshotPixels.h"

using namespace game;

namespace {

using shotcheck::Check;
using shotcheck::failures;
using shotcheck::Pixels;

bool Bright(const eng::Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }
bool Gold(const eng::Color& c) { return c.r > 0.85f && c.g > 0.65f && c.g < 0.95f && c.b < 0.35f; }

// Pixels of a kind inside a band of a rectangle, `top` pixels below its top edge (screen rectangles
// and the screenshot both count y up from the bottom).
template <class P> int Count(const Pixels& img, const eng::Rect& r, float top, float height, P pred) {
    int n = 0;
    const float upper = r.y + r.h - top;
    for (int y = int(upper - height); y < int(upper); ++y)
        for (int x = int(r.x); x < int(r.x + r.w); ++x)
            if (x >= 0 && y >= 0 && x < img.w && y < img.h && pred(img.At(x, y))) ++n;
    return n;
}

eng::Rect RectOf(eng::Scene& scene, const std::string& path) {
    eng::GameObject* o = scene.Find(path);
    Check(o && o->GetComponent<eng::RectTransform>(), path + " exists");
    return o && o->GetComponent<eng::RectTransform>() ? o->GetComponent<eng::RectTransform>()->ScreenRect() : eng::Rect{};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: race_screenshot_check MID.png BOARD.png\n");
        return 2;
    }
    Pixels mid, board;
    if (!mid.Load(argv[1]) || !board.Load(argv[2])) return 1;

    eng::Prefs::OpenInMemory();
    eng::Engine engine;
    eng::Screen::SetSize(mid.w, mid.h);
    game::InstallBuildList(engine.Scenes());
    std::string error;
    Check(game::PrepareRace(40, -1, false, error), "race 40 can be prepared " + error);
    engine.Scenes().LoadNow("GamePlay_Multiplayer");
    eng::Scene& scene = *engine.Scenes().Active();
    shotcheck::FollowTopBanner(mid, scene);

    // Mid-race: three rows of text on the ranking board, nothing on its empty rows below.
    const eng::Rect rankBoard = RectOf(scene, "RankingBoard");
    for (int k = 0; k < 3; ++k)
        Check(Count(mid, rankBoard, 8 + k * 44.0f, 44, [](const eng::Color& c) { return Bright(c) || Gold(c); }) > 40,
              "ranking row " + std::to_string(k + 1) + " has text");
    // Inside the board's rounded edges, where the scenery behind never shows.
    const eng::Rect inner{rankBoard.x + 8, rankBoard.y, rankBoard.w - 16, rankBoard.h};
    Check(Count(mid, inner, 8 + 3 * 44.0f, 80, Bright) < 10, "the board has only three rows");

    // The result board.
    const eng::Rect card = RectOf(scene, "decisionPanel/Card");
    Check(Count(board, card, 20, 80, Gold) > 200, "the result board's title is drawn in gold");
    const eng::Rect first = RectOf(scene, "decisionPanel/Card/Slot0");
    const float rowTop = (card.y + card.h) - (first.y + first.h / 2) - 30;
    for (int k = 0; k < 3; ++k) {
        const int text = Count(board, card, rowTop + k * 68, 60, [](const eng::Color& c) { return Bright(c) || Gold(c); });
        Check(text > 150, "result row " + std::to_string(k + 1) + " has text");
    }
    int playerRows = 0, plainRows = 0;
    for (int k = 0; k < 3; ++k) {
        const int gold = Count(board, card, rowTop + k * 68, 60, Gold);
        playerRows += gold > 100;
        plainRows += gold < 20;
    }
    Check(playerRows == 1 && plainRows == 2, "one row, the player's, is in the player colour");
    if (failures == 0) std::printf("race screenshots: ok\n");
    return failures == 0 ? 0 : 1;
}
