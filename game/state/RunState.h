#pragma once
// RunState: every value that outlives a scene load, in one plain struct. The scene that leaves
// writes here and the scene that arrives reads here: the menu's choices (mode, level, career
// frontiers, try-for-free), the flags a scene leaves for the menu (Home, Next, back from a
// garage), the level being played, the garages' picks, the ads manager's once-a-run flags, the
// last toast, how the play scenes were launched and the kept runs a level start races or shows.
//
// Each value keeps the name its owner gives it, grouped by owner, since two owners may use the
// same name for different values (`menu.CurrentVehicle` and `garageRoster.CurrentVehicle`,
// `level.isMovingBack` and `freeDrive.isMovingBack`). The member defaults are the values at
// program start; nothing here is ever saved, and resetting the run is assigning a fresh value:
//
//     CurrentRun() = RunState{};
//
// Published instances (`GameManager::Instance` and the like) are not here: they belong to their
// class and empty themselves when their object dies.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace game {

struct GhostRun;

struct RunState {
    // The main menu's (menu_manager).
    struct Menu {
        int CurrentMode = 0;         // 0, 1 stunt careers; 2 races; 3 free drive
        int CurrentLevel = 0;        // selected level index 0-49
        int videoRewardedLevel = 0;  // level opened through try-for-free
        int currentLevelMode1 = 0;   // career frontiers (unlocked by progress)
        int currentlevelMode2 = 0;
        int currentLevelMode3 = 0;
        bool TryFree = false;
        bool isNext = false;
        bool isCarBack = false;
        int CurrentVehicle = 0;
        std::string Reward_type;
        bool canShowSplash = true;
        // Whether the level after the chosen one was already unlocked when it was chosen; read
        // by the level after the menu scene is gone.
        bool isAlreadyUnlocked = false;
    };

    // The level controller's (GameManager).
    struct Level {
        int Current_Level = 0;  // the level index actually played
        int CheckPoints = 0;    // checkpoints crossed in the current level
        bool isMovingBack = false;
    };

    // The free-drive controller's (FreeDriveModeController): the player left with Home; the
    // next menu start lowers it and opens the mode list.
    struct FreeDrive {
        bool isMovingBack = false;
    };

    // The customizing garage's (carSelection, and its way home, GarageExit).
    struct CustomizingGarage {
        int CurrentVehicle = 0;
        int _currentTex = 0, _currentColor = 0, _currentRim = 0, _currentRimColor = 0, _currentSpoiler = 0,
            _currentSmokeColor = 0, _currentGlassColor = 0;
        int previousRim = 0;
        bool isRotateWheels = false;
        // The colours the chosen paint and smoke options stand for, kept with the options so
        // the car in a level wears them (its scene has no palettes). None: the car's own.
        std::optional<eng::Color> wornPaint, wornSmoke;
        // Raised on the way out to the main menu, which reopens its own garage and lowers it.
        bool toMenuGarage = false;
    };

    // The stand-alone garage roster's (garageManager).
    struct GarageRoster {
        int CurrentVehicle = 0;
    };

    // The ad and analytics manager's (adsManager).
    struct Ads {
        bool gameStartedLogged = false;
        // The main menu's side of the reward dispatch: the menu installs it while it is loaded
        // and pays out there by its own Reward_type. When none is installed a video grants
        // nothing in the menu.
        std::function<void()> MenuRewardHandler;
    };

    // What the player is told in passing.
    struct Notices {
        // The text of the toast asked for last (ShowToast).
        std::string toastString;
        // The store cannot be written: said once a run.
        bool storeNotWritableShown = false;
    };

    // How the next play scene is launched; the launcher (app, level checker, editor) sets it.
    struct Launch {
        // "GamePlay".
        struct GamePlay {
            bool autopilot = false;
            // No level intro: the car is the player's from the first frame (tests, the checker).
            bool skipIntro = false;
            // Only this intro of the level (0-5), for previews and screenshots; -1 for all.
            int intro = -1;
            // A player's course file to play instead of the shipped level ("" for none).
            std::string courseFile;
            // A try-out of the course on the editor's desk: the run keeps nothing (no unlock,
            // coins, stars, gift car or ghost), and Home, Next or Escape go back to the editor.
            bool testDrive = false;
            // The player's saved course being played from "My levels" ("" for none): the run
            // keeps the course's own best time, stars and ghost, and nothing of the careers (no
            // unlock, coins, career stars or gift car); Home, Next and Skip go back to the "My
            // levels" page. Left set when the run ends, so the menu knows to open that page; the
            // page then clears it.
            std::string courseName;
        } gamePlay;
        // "GamePlay_Multiplayer".
        struct Race {
            bool autopilot = false;
            // The autopilot's pace: it aims at this times the route's speeds (1: the route's own).
            float autopilotPace = 1.0f;
        } race;
        // "GamePlay_FreeDrive".
        struct FreeDrive {
            bool autopilot = false;
        } freeDrive;
        // The car `--car` named for this run only, or -1: the player's own choice.
        int car = -1;
    };

    // The kept runs a level start takes, once (game/ghost/GhostFile.h).
    struct Ghosts {
        // The run the next start of its level races against instead of the kept one (the
        // completion panel's race-your-ghost button).
        std::shared_ptr<GhostRun> raceAgainst;
        // The run the next start of its level shows instead of being played (--replay, WATCH BEST).
        std::shared_ptr<GhostRun> watch;
    };

    Menu menu;
    Level level;
    FreeDrive freeDrive;
    CustomizingGarage customizingGarage;
    GarageRoster garageRoster;
    Ads ads;
    Notices notices;
    Launch launch;
    Ghosts ghosts;
};

// The run being played: the one state every scene reads and writes.
inline RunState& CurrentRun() {
    static RunState run;
    return run;
}

}  // namespace game
