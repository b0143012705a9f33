/*
 * Adds the ghost components and their widgets to a level whose GameManager and panels already
 * exist, in one of two exclusive modes. When the run state holds a kept run to watch, BuildGhostUi
 * moves it into a replay viewer with a canvas of its own and stops there. Otherwise it adds a
 * GhostLevel and hangs its texts and button on those of the manager's panels that exist. In both
 * modes the component is made first, because the widgets are handed to it through its pointers.
 */
#include "game/scenes/GhostPanels.h"

#include "engine/scene/GameObject.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Text.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/ghost/GhostLevel.h"
#include "game/ghost/ReplayViewer.h"
#include "game/state/RunState.h"
#include "game/stunt/GameManager.h"

namespace game {

using eng::UiFactory;

namespace {

// Watching a kept run: the viewer, its clock line and its key hints on a canvas of their own.
void BuildReplay(GameManager& gm) {
    auto* viewer = gm.gameObject().AddComponent<ReplayViewer>();
    viewer->run = std::move(*CurrentRun().ghosts.watch);
    // Moving the run out leaves the holder itself still set. Without this reset the next level
    // built would take the replay branch again, with an emptied run.
    CurrentRun().ghosts.watch.reset();
    eng::GameObject* canvas = UiFactory::Canvas(*gm.gameObject().GetScene(), "ReplayCanvas", 5);
    eng::Transform& c = canvas->transform();
    UiFactory::Panel(c, "ReplayPlate", {0.5f, 0}, {0, 20}, {1500, 110}, {0.05f, 0.08f, 0.16f, 0.72f});
    auto* title = UiFactory::Label(c, "ReplayTitle", "", 34, {0, 1}, {30, -30}, {600, 50}, {1, 0.82f, 0.15f, 1},
                                   eng::TextAnchor::MiddleLeft)
                      ->GetComponent<eng::Text>();
    // The maker captures the level number by value, so it keeps no pointer to the viewer. The run
    // must already be in the viewer at this point.
    title->SetTextMaker([level = viewer->run.level] { return eng::Tr("REPLAY") + "  " + GameManager::LevelName(level); });
    title->outline = true;
    auto* clock = UiFactory::Label(c, "ReplayClock", "", 36, {0.5f, 0}, {0, 100}, {900, 50})->GetComponent<eng::Text>();
    clock->outline = true;
    viewer->ClockText = clock;
    auto* hints = UiFactory::Label(c, "ReplayHints", "", 26, {0.5f, 0}, {0, 48}, {1460, 44}, {0.85f, 0.9f, 1, 1})
                      ->GetComponent<eng::Text>();
    hints->outline = true;
    viewer->HintText = hints;
}

}  // namespace

void BuildGhostUi(GameManager& gm) {
    // Set by the replay launch just before this scene loads, and taken here.
    if (CurrentRun().ghosts.watch) {
        BuildReplay(gm);
        return;
    }
    auto* ghost = gm.gameObject().AddComponent<GhostLevel>();
    // Under the clock, in the top middle: where the eye goes when the checkpoint chimes.
    if (gm.GamePlay_Panel) {
        eng::GameObject* split = UiFactory::Label(gm.GamePlay_Panel->transform(), "SplitText", "", 56, {0.5f, 1},
                                                  {0, -110}, {320, 70});
        auto* t = split->GetComponent<eng::Text>();
        t->outline = true;
        ghost->SplitText = t;
        // Hidden only after GhostLevel has its pointer to the text, through which it can reach the
        // inactive object.
        split->SetActive(false);
    }
    if (gm.success) {
        auto* t = UiFactory::Label(gm.success->transform(), "BestText", "", 34, {0.5f, 0.5f}, {0, -30}, {600, 50},
                                   {1, 0.82f, 0.15f, 1})->GetComponent<eng::Text>();
        t->outline = true;
        ghost->BestText = t;
    }
    if (gm.Star) {
        eng::GameObject* b = UiFactory::Button(gm.Star->transform(), "OnBtn_Ghost", "RACE GHOST", {0.5f, 0.5f},
                                               {0, -140}, {300, 52}, {0.55f, 0.4f, 0.9f, 1});
        // The handler is given by name, so renaming that method of GhostLevel means changing this
        // string too.
        b->GetComponent<eng::Button>()->Bind(ghost, "OnBtn_Ghost");
    }
}

}  // namespace game
