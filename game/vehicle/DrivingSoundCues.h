#pragma once
// DrivingSoundCues: decides, one physics step at a time, which driving sounds the car makes — a
// landing thump (louder the faster it fell), a crash on a hard hit, a scrape while its side rubs a
// wall, a tyre squeal while the tyres slide. It only reads what the car reports each step, so the
// rules can be checked without a physics world.
namespace game {

struct DrivingSample {
    float dt = 0.02f;
    bool grounded = false;       // any wheel on the ground
    float verticalSpeed = 0;     // m/s, up positive
    float horizontalSpeed = 0;   // m/s over the ground plane
    bool touchingWall = false;   // a side of the body against a wall or rail
    float slip = 0;              // the largest tyre slip of the grounded wheels (0 = grip)
};

struct DrivingCues {
    float landing = 0;   // 0 = none, else 0..1: how hard the landing was
    float crash = 0;     // 0 = none, else 0..1: how hard the hit was
    float scrape = 0;    // loop level while scraping, 0 = silent
    float squeal = 0;    // loop level while sliding, 0 = silent
};

class DrivingSoundCues {
public:
    // Below this much time in the air a bump is not a landing.
    static constexpr float kMinAirtime = 0.25f;
    // The fall speed (m/s) that makes the loudest thump.
    static constexpr float kHardFall = 16.0f;
    // A loss of ground speed in one step beyond this (m/s) is a hit, not braking.
    static constexpr float kCrashSpeedLoss = 5.0f;
    // The loss that makes the loudest crash.
    static constexpr float kHardCrash = 20.0f;
    // A second crash waits this long, so one hit does not rattle.
    static constexpr float kCrashGap = 0.4f;
    // Below this ground speed (m/s) nothing scrapes or squeals.
    static constexpr float kMinMovingSpeed = 3.0f;
    // Tyre slip from which the tyres squeal, and the slip of a full squeal.
    static constexpr float kSlipStart = 0.3f;
    static constexpr float kSlipFull = 0.9f;

    DrivingCues Step(const DrivingSample& s);
    // Forgets the flight and the last speed (a respawn puts the car somewhere new).
    void Reset();

    float Airtime() const { return air_; }

private:
    float air_ = 0;
    float fall_ = 0;        // fastest fall of this flight
    float lastSpeed_ = -1;  // ground speed of the previous step; < 0 before the first
    float sinceCrash_ = 1e9f;
};

}  // namespace game
