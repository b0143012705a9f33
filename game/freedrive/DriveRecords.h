#pragma once
// DriveRecords: the goals of free drive, measured step by step from the car — the distance
// driven, the longest jump (ground covered between take-off and landing), the longest airtime
// and the top speed — with the bests they are held against. It tells which best a step beat,
// so the game can flash "NEW BEST" and save; it reads no clock of its own.
namespace game {

struct DriveBests {
    float distance = 0;  // metres in one drive
    float jump = 0;      // metres
    float airtime = 0;   // seconds
    float topSpeed = 0;  // km/h
};

struct DriveStep {
    float dt = 0.02f;
    bool grounded = true;
    float x = 0, z = 0;   // the car's place on the ground plane
    float speedKmh = 0;
};

class DriveRecords {
public:
    // Flights shorter than this are bumps, not jumps.
    static constexpr float kMinAirtime = 0.4f;
    // A flight that covers less ground than this is a drop (onto the spawn point, off a kerb).
    static constexpr float kMinJumpMetres = 5.0f;
    // A move further than this in one step is a respawn or a reset, not driving.
    static constexpr float kMaxStepMetres = 8.0f;

    enum Record { kDistance = 1, kJump = 2, kAirtime = 4, kTopSpeed = 8 };

    // A record with no stored best yet is not news when the drive first passes it: distance and
    // speed would flash in the first metre of the first drive.
    explicit DriveRecords(const DriveBests& stored = {})
        : best_(stored), distancePassed_(stored.distance <= 0), speedPassed_(stored.topSpeed <= 0) {}

    // The records this step took past their best (a mask of Record); each best follows.
    int Step(const DriveStep& s);
    // The car was put somewhere else: the flight and the last place are forgotten (the drive's
    // distance goes on).
    void Moved();

    const DriveBests& Current() const { return now_; }  // this drive; jump/airtime: the last flight
    const DriveBests& Best() const { return best_; }

private:
    DriveBests now_, best_;
    bool havePlace_ = false;
    float lastX_ = 0, lastZ_ = 0;
    bool flying_ = false;
    float air_ = 0, takeoffX_ = 0, takeoffZ_ = 0;
    bool distancePassed_ = false, speedPassed_ = false;  // flashed once per drive
};

}  // namespace game
