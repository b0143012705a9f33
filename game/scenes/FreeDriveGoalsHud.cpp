/*
 * Creates the labels for free drive's goals and for the landmark callout, and wires them into the
 * components that use them. Both builders follow one pattern: a holder widget carries the
 * component, Line() makes each label, and the component keeps the pointers. Labels start empty,
 * and those that flash up mid-screen start inactive as well.
 */
#include "game/scenes/FreeDriveGoalsHud.h"

#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Text.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/freedrive/FreeDriveGoals.h"
#include "game/freedrive/LandmarkCallout.h"

namespace game {

using eng::UiFactory;

namespace {
eng::Text* Line(eng::Transform& parent, const char* name, float size, const eng::Vec2& anchor, const eng::Vec2& pos,
                const eng::Vec2& box, const eng::Color& color) {
    auto* t = UiFactory::Label(parent, name, "", size, anchor, pos, box, color)->GetComponent<eng::Text>();
    t->outline = true;
    t->fontStyle = eng::FontStyle::Bold;
    return t;
}
}  // namespace

FreeDriveGoals* BuildFreeDriveGoals(eng::Transform& hud) {
    eng::GameObject* holder = UiFactory::Widget(hud, "FreeDriveGoals", {0.5f, 1}, {0, -40}, {900, 120});
    auto* goals = holder->AddComponent<FreeDriveGoals>();
    eng::Transform& h = holder->transform();
    goals->distanceText = Line(h, "DistanceText", 44, {0.5f, 1}, {0, 0}, {600, 56}, eng::Color::White());
    goals->bestsText = Line(h, "BestsText", 22, {0.5f, 1}, {0, -56}, {900, 32}, eng::Color{0.85f, 0.9f, 1, 1});
    const eng::Color gold{1, 0.82f, 0.15f, 1};
    // The two flash labels hang from `hud`, not from the holder, because they are placed from the
    // middle of the screen while the holder sits at its top edge.
    goals->newBestText = Line(hud, "NewBestText", 72, {0.5f, 0.5f}, {0, 170}, {700, 90}, gold);
    goals->newBestWhat = Line(hud, "NewBestWhat", 34, {0.5f, 0.5f}, {0, 105}, {800, 48}, eng::Color::White());
    goals->newBestText->gameObject().SetActive(false);
    goals->newBestWhat->gameObject().SetActive(false);
    return goals;
}

LandmarkCallout* BuildLandmarkCallout(eng::Transform& hud) {
    eng::GameObject* holder = UiFactory::Widget(hud, "LandmarkCallout", {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* callout = holder->AddComponent<LandmarkCallout>();
    // A sibling of the holder, so hiding the label leaves the callout's own object active. At y =
    // 30 and 80 high its top is at 70, below the lower edge of NewBestWhat at 105 - 24 = 81.
    callout->text = Line(hud, "LandmarkText", 64, {0.5f, 0.5f}, {0, 30}, {800, 80}, eng::Color{1, 0.55f, 0.1f, 1});
    callout->text->gameObject().SetActive(false);
    return callout;
}

}  // namespace game
