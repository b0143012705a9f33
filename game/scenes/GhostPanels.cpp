#include "game/scenes/GhostPanels.h"

#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Text.h"
#include "engine/systems/ui/UiFactory.h"
#include "game/ghost/GhostLevel.h"
#include "game/stunt/GameManager.h"

namespace game {

using eng::UiFactory;

void BuildGhostUi(GameManager& gm) {
    auto* ghost = gm.gameObject().AddComponent<GhostLevel>();
    // Under the clock, in the top middle: where the eye goes when the checkpoint chimes.
    if (gm.GamePlay_Panel) {
        eng::GameObject* split = UiFactory::Label(gm.GamePlay_Panel->transform(), "SplitText", "", 56, {0.5f, 1},
                                                  {0, -110}, {320, 70});
        auto* t = split->GetComponent<eng::Text>();
        t->outline = true;
        ghost->SplitText = t;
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
        b->GetComponent<eng::Button>()->Bind(ghost, "OnBtn_Ghost");
    }
}

}  // namespace game
