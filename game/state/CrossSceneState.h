#pragma once
// CrossSceneState: the values that outlive a scene, put back in one place. A run of the game
// carries the menu's choices (mode, level, career frontiers, try-for-free, the car shown), the
// flags one scene leaves for the next (Home, next level, back from the garage), the launch
// options of the three play scenes, the customizing garage's picks, the ads manager's flags,
// the last toast, the shared car materials' colours and the control scheme.
// Reset gives each its program-start value, so whatever starts a run afresh (a test above all)
// starts from the same place.
//
// Published instances (GameManager::Instance and the like) empty themselves when their object
// dies; only the ads manager's, whose object lives across scenes, and the garage's car
// selection are cleared here as well. The platform's settings (device memory, network) belong to
// the machine and the command line, not to a run, and are not touched either; the time scale
// lives in the engine's clock and starts at 1 with every engine.

namespace game {

class CrossSceneState {
public:
    static void Reset();

    // Resets on construction and again on destruction: a test that holds one (before its
    // engine, so it outlives it) hands the next test program-start values even when a failed
    // assertion ends it early.
    class Guard {
    public:
        Guard() { Reset(); }
        ~Guard() { Reset(); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
    };
};

}  // namespace game
