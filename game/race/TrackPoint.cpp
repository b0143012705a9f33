/*
 * Stores a racing car's latest waypoint number and hands it to the ranking with the car's name and
 * object.
 */
#include "game/race/TrackPoint.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "game/race/MultiplayerEntity.h"
#include "game/race/RankManager.h"

namespace game {

void TrackPoint::IsHitWithWaypoint(int currentWayPointIndex) {
    activeWaypointIndex = currentWayPointIndex;
    // With no RankManager alive the number is still kept.
    if (RankManager* rm = RankManager::instance.Get())
        rm->SetRank(MultiplayerEntity{gameObject().Name(), activeWaypointIndex, &gameObject()});
}

void TrackPoint::Describe(eng::ClassInfo<TrackPoint>& c) {
    c.Field("activeWaypointIndex", &TrackPoint::activeWaypointIndex);
    c.Method("IsHitWithWaypoint", &TrackPoint::IsHitWithWaypoint);
}

}  // namespace game
