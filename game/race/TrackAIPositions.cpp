#include "game/race/TrackAIPositions.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/race/TrackPoint.h"
#include "vehiclekit/AIDriver.h"

void TrackAIPositions::OnStart() {
    // Before its first checkpoint a fallen car goes back to where it started the race (recorded
    // as a pose the drop brings down to the start), not to the world's origin off the course.
    if (TempPlayerPosition == eng::Vec3(0) && TempPlayerRotation == eng::Vec3(0)) {
        TempPlayerPosition = transform().Position() + eng::Vec3(0, kDropBelowPose, 0);
        TempPlayerRotation = transform().EulerAngles();
    }
}

void TrackAIPositions::Record(const eng::Vec3& position, const eng::Vec3& euler, int waypoint) {
    TempPlayerPosition = position;
    TempPlayerRotation = euler;
    waypointIndex = waypoint;
}

void TrackAIPositions::UpdateAIPosition(eng::GameObject* other) {
    if (!other) return;
    if (auto* body = GetComponent<eng::Rigidbody>()) {
        body->SetConstraints(eng::RigidbodyConstraints::FreezeAll);
        body->SetVelocity(eng::Vec3(0));
        body->SetAngularVelocity(eng::Vec3(0));
    }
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
    c.Method("UnFreezeConstraints", &TrackAIPositions::UnFreezeConstraints);
}
