#pragma once
// CrossSceneState: a run of the game afresh. Reset gives the run state (game/state/RunState.h)
// a fresh value and puts back the two things outside it that a run changes: the colours of the
// shared rim and glass materials and the control scheme. Whatever starts a run afresh (a test
// above all) then starts from the program-start values. It lives with the cars, the lowest floor
// that sees both the run state and the shared car materials.
//
// Published instances (GameManager::Instance and the like) empty themselves when their object
// dies. The platform's settings (device memory, network) belong to the machine and the command
// line, not to a run, and are not touched; the time scale lives in the engine's clock and starts
// at 1 with every engine.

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
