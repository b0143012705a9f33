#pragma once
// CoinChime: the pitch of the coin pickup chime. Coins picked up in quick succession climb a
// major scale, one step per coin, so a line of coins sings upwards; a pause starts it again at
// the bottom. Game time is passed in, so a paused game keeps the run.
namespace game {

class CoinChime {
public:
    // Pickups closer together than this (seconds of game time) continue the run.
    static constexpr double kRunGap = 0.9;
    // The run stops climbing at this many steps (two octaves at most).
    static constexpr int kTopStep = 14;
    // The source volume of the chime.
    static constexpr float kVolume = 0.25f;

    // The pitch (playback rate, 1 = the clip as made) for a pickup at game time `now`.
    float Pickup(double now);
    int Step() const { return step_; }
    void Reset();

    // The one shared by every coin of the level.
    static CoinChime& Shared();

private:
    int step_ = -1;
    double last_ = -1e9;
};

}  // namespace game
