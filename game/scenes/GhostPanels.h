#pragma once
// The level's race against its best run: the controller on the level controller's object, the
// HUD's split text and the completion panel's difference line and race-your-ghost button.
namespace game {

class GameManager;

// After the HUD and the panels are built.
void BuildGhostUi(GameManager& gm);

}  // namespace game
