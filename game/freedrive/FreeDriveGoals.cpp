/*
 * Connects the record keeping to the car, the HUD and the store. OnStart loads the bests, each
 * physics step feeds the car's state to DriveRecords and decides whether to flash or save, and
 * OnUpdate only draws the texts and runs the flash down. The flags dirty_ and sinceSave_ carry
 * unsaved changes from step to step until Save clears them.
 */
#include "game/freedrive/FreeDriveGoals.h"

#include <cmath>
#include <cstdio>

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/storage/PrefsBatch.h"
#include "engine/systems/ui/Text.h"
#include "game/state/CoinText.h"
#include "game/vehicle/StuntCarController.h"

namespace game {

namespace {
std::string Fixed1(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", double(v));
    return buf;
}
// Rounds down, so 1234.9 m reads as 1234 whole metres and the HUD shows no metre before it is
// driven.
std::string Metres(float m) { return CoinText(static_cast<long long>(std::floor(m))) + " m"; }
}  // namespace

DriveBests FreeDriveGoals::LoadBests() {
    DriveBests b;
    // Negative stored values count as 0, and a 0 for distance or speed also keeps that record from
    // flashing during the drive.
    b.distance = float(std::max(0, eng::Prefs::GetInt(kBestDistanceKey)));
    b.jump = float(std::max(0, eng::Prefs::GetInt(kBestJumpKey))) / 10.0f;
    b.airtime = float(std::max(0, eng::Prefs::GetInt(kBestAirtimeKey))) / 100.0f;
    b.topSpeed = float(std::max(0, eng::Prefs::GetInt(kBestSpeedKey)));
    return b;
}

bool FreeDriveGoals::SaveBests(const DriveBests& b) {
    eng::PrefsBatch batch;
    // Each value is scaled to its key's unit and rounded down: a jump of 42.37 m is stored as 423
    // and loads as 42.3 m. The scales here must match the divisors in LoadBests.
    batch.SetInt(kBestDistanceKey, int(std::floor(b.distance)))
        .SetInt(kBestJumpKey, int(std::floor(b.jump * 10)))
        .SetInt(kBestAirtimeKey, int(std::floor(b.airtime * 100)))
        .SetInt(kBestSpeedKey, int(std::floor(b.topSpeed)));
    return batch.Commit();
}

std::string FreeDriveGoals::RecordText(int record, const DriveBests& b) {
    switch (record) {
        case DriveRecords::kDistance: return eng::TrFill("LONGEST DRIVE %s", {Metres(b.distance)});
        case DriveRecords::kJump: return eng::TrFill("LONGEST JUMP %s m", {Fixed1(b.jump)});
        case DriveRecords::kAirtime: return eng::TrFill("LONGEST AIRTIME %s s", {Fixed1(b.airtime)});
        case DriveRecords::kTopSpeed: return eng::TrFill("TOP SPEED %d km/h", {std::to_string(int(b.topSpeed))});
    }
    return "";
}

std::string FreeDriveGoals::BestsLine(const DriveBests& b) {
    return eng::TrFill("BEST  %s   JUMP %s m   AIR %s s   TOP %d km/h",
                       {Metres(b.distance), Fixed1(b.jump), Fixed1(b.airtime), std::to_string(int(b.topSpeed))});
}

void FreeDriveGoals::OnStart() {
    records_ = DriveRecords(LoadBests());
    if (newBestText) newBestText->gameObject().SetActive(false);
    if (newBestWhat) newBestWhat->gameObject().SetActive(false);
}

void FreeDriveGoals::OnPhysicsStep() {
    StuntCarController* car = StuntCarController::Player();
    if (!car) return;
    const eng::Vec3 p = car->transform().Position();
    DriveStep s;
    s.dt = eng::Time::DeltaTime();
    s.grounded = car->AnyWheelGrounded();
    s.x = p.x;
    s.z = p.z;
    s.speedKmh = car->Speed();
    // A copy, not a reference, because Step changes the bests in place and the old values are
    // needed for the comparison below.
    const DriveBests before = records_.Best();
    const int beaten = records_.Step(s);
    const DriveBests& after = records_.Best();
    // The mask cannot stand in for this test: distance and speed report a beaten best at most
    // once, yet go on rising and still have to be saved.
    if (after.distance != before.distance || after.jump != before.jump || after.airtime != before.airtime ||
        after.topSpeed != before.topSpeed)
        dirty_ = true;
    // Runs on while nothing is dirty, so the first change after a quiet second is saved at once.
    sinceSave_ += s.dt;
    if (beaten) {
        // The most striking news first: a flight, then speed, then distance.
        int shown = 0;
        for (int r : {DriveRecords::kJump, DriveRecords::kAirtime, DriveRecords::kTopSpeed, DriveRecords::kDistance})
            if (beaten & r) {
                shown = r;
                break;
            }
        // A new record during a flash replaces its text and starts the full two seconds again.
        flash_ = kFlashSeconds;
        if (newBestText) {
            newBestText->SetTextId(eng::TrMark("NEW BEST"));
            newBestText->gameObject().SetActive(true);
        }
        if (newBestWhat) {
            newBestWhat->SetText(RecordText(shown, after));
            newBestWhat->gameObject().SetActive(true);
        }
    }
    const bool landed = beaten & (DriveRecords::kJump | DriveRecords::kAirtime);
    if (dirty_ && (landed || sinceSave_ >= kSaveEvery)) Save();
}

void FreeDriveGoals::Save() {
    dirty_ = false;
    sinceSave_ = 0;
    // Counts attempts, so a refused save is included. Since sinceSave_ is already back at 0, the
    // retry normally waits another second unless a landing beats a best first.
    ++saves_;
    // A store that cannot be written keeps the bests of this run on screen; the next save tries
    // again with all of them.
    if (!SaveBests(records_.Best())) dirty_ = true;
}

void FreeDriveGoals::OnUpdate() {
    if (distanceText) distanceText->SetText(Metres(records_.Current().distance));
    if (bestsText) bestsText->SetText(BestsLine(records_.Best()));
    if (flash_ > 0) {
        flash_ -= eng::Time::DeltaTime();
        if (flash_ <= 0) {
            if (newBestText) newBestText->gameObject().SetActive(false);
            if (newBestWhat) newBestWhat->gameObject().SetActive(false);
        }
    }
}

void FreeDriveGoals::OnDisable() {
    // Catches changes made since the last timed save, which would otherwise be lost with the
    // component.
    if (dirty_) Save();
}

void FreeDriveGoals::Describe(eng::ClassInfo<FreeDriveGoals>& c) {
    c.Property("distance", [](const FreeDriveGoals& g) { return g.Records().Current().distance; })
        .Property("flashing", [](const FreeDriveGoals& g) { return g.Flashing(); })
        .Property("saves", [](const FreeDriveGoals& g) { return g.Saves(); });
}

}  // namespace game
