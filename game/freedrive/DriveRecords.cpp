/*
 * Measures a drive from one car position to the next: each Step compares with the place the
 * previous one left, so steps must arrive in order, and Moved breaks that chain. Bests rise in
 * place.
 */
#include "game/freedrive/DriveRecords.h"

#include <cmath>

namespace game {

int DriveRecords::Step(const DriveStep& s) {
    int beaten = 0;
    if (havePlace_) {
        const float d = std::hypot(s.x - lastX_, s.z - lastZ_);
        // At 0.02 s a step, 8 m would mean 1440 km/h. The gap adds no distance and cancels a
        // flight under way, so no jump can span it.
        if (d > kMaxStepMetres) {
            Moved();
        } else {
            now_.distance += d;
        }
    }
    havePlace_ = true;
    lastX_ = s.x;
    lastZ_ = s.z;

    if (now_.distance > best_.distance) {
        best_.distance = now_.distance;
        // Passing the stored best is news once a drive; the best then follows quietly.
        if (!distancePassed_) beaten |= kDistance;
        distancePassed_ = true;
    }
    if (s.speedKmh > best_.topSpeed) {
        best_.topSpeed = s.speedKmh;
        if (!speedPassed_) beaten |= kTopSpeed;
        speedPassed_ = true;
    }
    now_.topSpeed = std::fmax(now_.topSpeed, s.speedKmh);

    if (!s.grounded) {
        if (!flying_) {
            flying_ = true;
            air_ = 0;
            takeoffX_ = s.x;
            takeoffZ_ = s.z;
        }
        air_ += s.dt;
    } else if (flying_) {
        flying_ = false;
        const float length = std::hypot(s.x - takeoffX_, s.z - takeoffZ_);
        // Both limits must hold: 25 airborne steps of 0.02 s give 0.5 s, enough airtime, but the
        // flight is still ignored if it covered only 3 m.
        if (air_ >= kMinAirtime && length >= kMinJumpMetres) {
            now_.airtime = air_;
            now_.jump = length;
            if (now_.airtime > best_.airtime) {
                best_.airtime = now_.airtime;
                beaten |= kAirtime;
            }
            if (now_.jump > best_.jump) {
                best_.jump = now_.jump;
                beaten |= kJump;
            }
        }
    }
    return beaten;
}

void DriveRecords::Moved() {
    havePlace_ = false;
    flying_ = false;
    air_ = 0;
}

}  // namespace game
