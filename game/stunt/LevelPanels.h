#pragma once
// LevelPanels: which of the level's panels the level controller's PanelActivity shows. Every
// panel is set on each call, shown when its flag is up and hidden otherwise, so a call names
// the panels it wants and the rest go away:
//
//     gm->PanelActivity(LevelPanels::Only(LevelPanel::Pause));
//     gm->PanelActivity(LevelPanels::None());   // nothing over the level (cutscenes, respawns)

namespace game {

enum class LevelPanel { GamePlay, Complete, Pause, Fail, Revive, Loading };

struct LevelPanels {
    bool gamePlay = false;  // the driving interface: HUD, pause button and the steering controls
    bool complete = false;
    bool pause = false;
    bool fail = false;
    bool revive = false;
    bool loading = false;

    static constexpr LevelPanels None() { return {}; }
    static constexpr LevelPanels Only(LevelPanel panel) {
        LevelPanels p;
        switch (panel) {
            case LevelPanel::GamePlay: p.gamePlay = true; break;
            case LevelPanel::Complete: p.complete = true; break;
            case LevelPanel::Pause: p.pause = true; break;
            case LevelPanel::Fail: p.fail = true; break;
            case LevelPanel::Revive: p.revive = true; break;
            case LevelPanel::Loading: p.loading = true; break;
        }
        return p;
    }
};

}  // namespace game
