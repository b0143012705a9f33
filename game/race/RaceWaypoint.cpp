/*
 * Reports a car's progress: when a collider tagged as a computer car or as the player enters the
 * trigger, the TrackPoint on its root object is given this waypoint's number.
 */
#include "game/race/RaceWaypoint.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "game/race/TrackPoint.h"

namespace game {

void RaceWaypoint::OnTriggerEnter(eng::Collider& other) {
    const eng::GameObject& obj = other.gameObject();
    // The tag is read from the collider's own object, not from the root, so that object must carry
    // it.
    if (!obj.CompareTag("AI_Car") && !obj.CompareTag("Player")) return;
    if (TrackPoint* tp = other.RootObject().GetComponent<TrackPoint>()) tp->IsHitWithWaypoint(currentWaypointIndex);
}

void RaceWaypoint::Describe(eng::ClassInfo<RaceWaypoint>& c) {
    c.Base<vk::Waypoint>();
    c.Field("currentWaypointIndex", &RaceWaypoint::currentWaypointIndex);
}

}  // namespace game
