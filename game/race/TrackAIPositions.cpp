/*
 * Puts a computer car back on the course when it stalls, turns the wrong way or is handed to
 * UpdateAIPosition. Passed checkpoints come in through Record, and the last one is the place to
 * return to. Each frame OnUpdate adds up the time spent off track, and past the limit it starts
 * the same reset: freeze, move, then a delayed UnFreezeConstraints that frees the body and
 * restarts the route.
 */
#include "game/race/TrackAIPositions.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/race/TrackPoint.h"
#include "engine/runtime/Time.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/WaypointContainer.h"

namespace game {

void TrackAIPositions::OnStart() {
    // Before its first checkpoint a fallen car goes back to where it started the race (recorded
    // as a pose the drop brings down to the start), not to the world's origin off the course.
    if (TempPlayerPosition == eng::Vec3(0) && TempPlayerRotation == eng::Vec3(0)) {
        // The drop is added here because the reset takes it off again: a start at height 2 is
        // stored as 8, and 8 - 6 gives 2.
        TempPlayerPosition = transform().Position() + eng::Vec3(0, kDropBelowPose, 0);
        TempPlayerRotation = transform().EulerAngles();
    }
}

// Low speed alone is enough, whatever way the car faces. The heading is compared on the level, and
// not at all when the waypoint is nearer than twice the reach radius, where its direction swings
// too quickly to mean much. Needs the car and driver components, which OnUpdate checks first.
bool TrackAIPositions::OffTrack() const {
    auto* car = GetComponent<vk::CarController>();
    if (car->Speed() < kStuckKmh) return true;
    auto* driver = GetComponent<vk::AIDriver>();
    vk::WaypointContainer* route = driver->waypointContainer.Get();
    if (!route || driver->currentWaypoint < 0 || driver->currentWaypoint >= route->Count()) return false;
    eng::Vec3 to = route->PositionOf(driver->currentWaypoint) - transform().Position();
    eng::Vec3 fwd = transform().Forward();
    to.y = fwd.y = 0;
    if (glm::length(to) < driver->reachRadius * 2 || glm::length(fwd) < 1e-3f) return false;
    return eng::math::Angle(fwd, to) > kWrongWayDegrees;
}

void TrackAIPositions::OnUpdate() {
    auto* driver = GetComponent<vk::AIDriver>();
    auto* car = GetComponent<vk::CarController>();
    auto* body = GetComponent<eng::Rigidbody>();
    const bool racing = !finished && driver && car && driver->canDrive && car->canControl && car->engineRunning && body &&
                        !body->IsKinematic() && !IsInvoking("UnFreezeConstraints");
    // The time must be unbroken: one good frame starts the count again. The pending release also
    // counts as not racing, so a held car, whose speed is zero, is not reset over and over.
    if (!racing || !OffTrack()) {
        stuckFor_ = 0;
        return;
    }
    stuckFor_ += eng::Time::DeltaTime();
    if (stuckFor_ >= kStuckSeconds) UpdateAIPosition(&gameObject());
}

void TrackAIPositions::Record(const eng::Vec3& position, const eng::Vec3& euler, int waypoint) {
    TempPlayerPosition = position;
    TempPlayerRotation = euler;
    waypointIndex = waypoint;
}

void TrackAIPositions::UpdateAIPosition(eng::GameObject* other) {
    if (!other) return;
    stuckFor_ = 0;
    if (auto* body = GetComponent<eng::Rigidbody>()) {
        body->SetConstraints(eng::RigidbodyConstraints::FreezeAll);
        body->SetVelocity(eng::Vec3(0));
        body->SetAngularVelocity(eng::Vec3(0));
    }
    // The whole hierarchy moves, while the body and tracker come from this object, so other has to
    // belong to this car.
    eng::Transform& root = other->transform().Root() ? *other->transform().Root() : other->transform();
    root.SetPosition(TempPlayerPosition - eng::Vec3(0, kDropBelowPose, 0));
    root.SetEulerAngles(TempPlayerRotation);
    if (auto* tp = GetComponent<TrackPoint>()) tp->activeWaypointIndex = waypointIndex;
    Invoke("UnFreezeConstraints", kHoldSeconds);
}

void TrackAIPositions::UnFreezeConstraints() {
    if (auto* body = GetComponent<eng::Rigidbody>()) body->SetConstraints(eng::RigidbodyConstraints::None);
    // The driver picks the route up again from where the car now stands.
    if (auto* driver = GetComponent<vk::AIDriver>()) driver->ResetRoute();
}

void TrackAIPositions::Describe(eng::ClassInfo<TrackAIPositions>& c) {
    c.Field("TempPlayerPosition", &TrackAIPositions::TempPlayerPosition);
    c.Field("TempPlayerRotation", &TrackAIPositions::TempPlayerRotation);
    c.Field("waypointIndex", &TrackAIPositions::waypointIndex);
    // Must stay the same string that Invoke and IsInvoking use above.
    c.Method("UnFreezeConstraints", &TrackAIPositions::UnFreezeConstraints);
}

}  // namespace game
