/*
 * Sets the speed factor of the AIDriver on the same car each frame. OnUpdate measures the player
 * and this car along the driver's route with Progress, and CatchUp turns the difference in metres
 * into a factor near 1. Both are measured on the same route, so the two distances can be
 * subtracted.
 */
#include "game/race/RacePace.h"

#include <algorithm>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/TrackPoint.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/WaypointContainer.h"

namespace game {

namespace {
eng::Vec3 Flat(eng::Vec3 v) {
    v.y = 0;
    return v;
}
}  // namespace

// 30 m behind gives 1 + 0.05 * 0.5 = 1.025, and 90 m or more ahead gives 0.95. A gap of 0 takes
// the second branch and gives exactly 1.
float RacePace::CatchUp(float gap) {
    if (gap > 0) return 1 + kPushMax * eng::math::Clamp01(gap / kPushAt);
    return 1 - kEaseMax * eng::math::Clamp01(-gap / kEaseAt);
}

// Projects the position onto each leg near the hint and keeps the closest. Distances are
// horizontal, so height plays no part. A route with fewer than two waypoints has no leg and gives
// 0.
float RacePace::Progress(const vk::WaypointContainer& route, const eng::Vec3& position, int hint) {
    const int n = route.Count();
    if (n < 2) return 0;
    // Metres to the start of each leg, then the nearest point on the legs near the hint.
    float best = 0, bestDist = 1e30f, along = 0;
    // With 20 waypoints and hint 5 this searches legs 3 to 8. The window keeps a car from being
    // matched to a distant part of the route that happens to pass close by.
    const int from = std::max(0, hint - 2), to = std::min(n - 2, hint + 3);
    for (int i = 0; i < from; ++i) along += glm::length(Flat(route.PositionOf(i + 1) - route.PositionOf(i)));
    for (int i = from; i <= to; ++i) {
        const eng::Vec3 a = route.PositionOf(i), b = route.PositionOf(i + 1);
        const eng::Vec3 ab = Flat(b - a);
        const float len = glm::length(ab);
        // A leg of a millimetre or less counts as a point, which avoids dividing by almost
        // nothing.
        const float t = len > 1e-3f ? eng::math::Clamp01(glm::dot(Flat(position - a), ab) / (len * len)) : 0.0f;
        const float d = glm::length(Flat(a + (b - a) * t - position));
        if (d < bestDist) {
            bestDist = d;
            best = along + t * len;
        }
        along += len;
    }
    return best;
}

void RacePace::OnUpdate() {
    auto* driver = GetComponent<vk::AIDriver>();
    MultiplayerModeController* race = MultiplayerModeController::Instance.Get();
    eng::GameObject* car = PlayerCar::Object();
    if (!driver || !race) return;
    vk::WaypointContainer* route = driver->waypointContainer.Get();
    // Reset first, so without a route, a player's car or a running race the factor is neutral.
    catchUp = 1;
    if (route && car && race->multiplayer) {
        const auto* track = car->GetComponent<TrackPoint>();
        const int playerHint = track ? track->activeWaypointIndex : 0;
        const float player = Progress(*route, car->transform().Position(), playerHint);
        const float own = Progress(*route, transform().Position(), std::max(0, driver->currentWaypoint - 1));
        catchUp = CatchUp(player - own);
    }
    // Built from skill each time, not from the last speedFactor, so the catch-up cannot pile up
    // from frame to frame.
    driver->speedFactor = skill * racePace * catchUp;
}

void RacePace::Describe(eng::ClassInfo<RacePace>& c) {
    c.Field("skill", &RacePace::skill);
    c.Field("racePace", &RacePace::racePace);
    c.Field("catchUp", &RacePace::catchUp);
}

}  // namespace game
