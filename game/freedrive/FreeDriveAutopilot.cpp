/*
 * Keeps one list of waypoints ahead of the computer driver by turning map points and chunk centre
 * lines into world positions. Engage attaches the driver once the player's car exists, builds the
 * route and subscribes to the generator; from then on the generator's events extend the route or
 * rebuild it. Every point goes through AddPoint, which either appends a waypoint or recycles a
 * passed one.
 */
#include "game/freedrive/FreeDriveAutopilot.h"

#include "engine/scene/Scene.h"
#include "game/freedrive/ChunkRoute.h"
#include "game/freedrive/LevelLayoutGenerator.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/AIDriver.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/WaypointContainer.h"

namespace game {

void FreeDriveAutopilot::OnStart() { Engage(); }

void FreeDriveAutopilot::OnUpdate() {
    // The car may not exist yet at start, so this tries again each frame until Engage gets past
    // its first check.
    if (!engaged_) Engage();
}

void FreeDriveAutopilot::OnDestroy() {
    // The connected callbacks capture this component, so they must not outlive it.
    if (LevelLayoutGenerator* g = generator.Get()) {
        g->OnChunkPlaced.Disconnect(placedSub_);
        g->OnRoadRestarted.Disconnect(restartSub_);
    }
}

int FreeDriveAutopilot::RouteLength() const { return route_ ? route_->Count() : 0; }

void FreeDriveAutopilot::Engage() {
    eng::GameObject* player = PlayerCar::Object();
    if (!player || !PlayerCar::Vehicle()) return;
    auto* driver = player->AddComponent<vk::AIDriver>();
    driver->useRays = false;
    driver->canDrive = true;
    driver_ = driver;
    // Needs driver_ set already, because Rebuild resets its waypoint index and hands it the new
    // route.
    Rebuild();
    if (LevelLayoutGenerator* g = generator.Get()) {
        // Chunks laid before the driver took over, then every later one as it is placed.
        for (const LevelLayoutGenerator::LaidChunk& c : g->LiveChunks())
            if (c.chunk) AddChunkRoute(*c.chunk);
        placedSub_ = g->OnChunkPlaced.Connect([this](eng::GameObject& chunk, const LevelChunkData&) { AddChunkRoute(chunk); });
        restartSub_ = g->OnRoadRestarted.Connect([this] { Rebuild(); });
    }
    engaged_ = true;
}

void FreeDriveAutopilot::Rebuild() {
    if (route_) eng::Destroy(&route_->gameObject());
    // Nothing of the new route has been passed yet: no waypoint may be reused while it is built.
    if (driver_) driver_->currentWaypoint = -1;
    eng::GameObject* obj = gameObject().GetScene()->CreateObject("AutopilotRoute");
    auto* wc = obj->AddComponent<vk::WaypointContainer>();
    wc->closed = false;
    // AddPoint writes to route_, so it must name the new container before the first point is
    // added.
    route_ = wc;
    for (const Point& p : approach)
        AddPoint(approachSpace ? approachSpace->transform().TransformPoint(p.position) : p.position, p.speed);
    if (LevelLayoutGenerator* g = generator.Get())
        if (g->firstChunkObject) AddChunkRoute(*g->firstChunkObject);
    if (driver_) driver_->SetRoute(wc);
}

void FreeDriveAutopilot::AddChunkRoute(eng::GameObject& chunk) {
    if (const ChunkRoute* r = chunk.GetComponent<ChunkRoute>())
        for (const ChunkRoute::Point& p : r->WorldPoints()) AddPoint(p.position, p.speed);
}

void FreeDriveAutopilot::AddPoint(const eng::Vec3& position, float speed) {
    vk::WaypointContainer* wc = route_.Get();
    if (!wc) return;
    // Neighbouring chunks share their joint: one waypoint there is enough.
    if (wc->Count() > 0 && glm::distance(wc->PositionOf(wc->Count() - 1), position) < 0.5f) return;
    vk::AIDriver* driver = driver_.Get();
    // With keepBehind at 6 and the driver heading for index 10, four new points reuse old
    // waypoints and take the index to 9, 8, 7 and 6; the fifth is appended.
    if (driver && driver->currentWaypoint > keepBehind && wc->Count() > 0) {
        // The oldest waypoint, long passed, becomes the newest.
        eng::Transform* oldest = wc->transform().GetChild(0);
        oldest->SetSiblingIndex(wc->transform().ChildCount() - 1);
        oldest->SetPosition(position);
        if (auto* w = oldest->gameObject().GetComponent<vk::Waypoint>()) w->targetSpeed = speed;
        wc->Refresh();
        // Moving the first child to the end shifts the others down by one, so the index drops too
        // and the driver keeps heading for the same waypoint.
        driver->currentWaypoint -= 1;
        return;
    }
    wc->AddWaypoint(position, speed);
}

}  // namespace game
