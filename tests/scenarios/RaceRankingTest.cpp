// Scenario tests of the live ranking: order by last waypoint, ties, the throttle, the board's rows
// and the labels, and putting cars back on the track.
#include "tests/scenarios/RaceFixture.h"

#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/ui/Text.h"
#include "game/race/AssignWayPointindex.h"
#include "game/race/RaceWaypoint.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/WaypointContainer.h"
#include "game/race/TrackAIPositions.h"

using namespace game;

namespace {
// Calls the tracker directly in place of driving through a waypoint's trigger, so a test decides
// the exact order and moment of the reports.
void Report(eng::GameObject& car, int waypoint) { car.GetComponent<TrackPoint>()->IsHitWithWaypoint(waypoint); }
std::vector<std::string> Rows(RankManager& rm) {
    std::vector<std::string> out;
    for (auto& t : rm.txtRanks) out.push_back(t->GetText());
    return out;
}
}  // namespace

// Nobody has reported a waypoint yet, so the rows show the starting order: the player first, in
// green, then the drivers as they were spawned, in white.
TEST(RaceRanking, BoardStartsWithThePlayerInGreenAndTheDriversInSpawnOrder) {
    Race r(40);
    r.StartRace();
    RankManager& rm = *RankManager::instance;
    const auto& names = r.race->carsDriverNames;
    EXPECT_EQ(Rows(rm), (std::vector<std::string>{"1 . Robin", "2 . " + names[0], "3 . " + names[1]}));
    EXPECT_EQ(rm.txtRanks[0]->color, eng::Color(0, 1, 0, 1));
    EXPECT_EQ(rm.txtRanks[1]->color, eng::Color::White());
}

TEST(RaceRanking, OrderByLastWaypointTiesGoToTheFirstArrivalAndLabelsShowThePlace) {
    Race r(43);
    r.StartRace();
    RankManager& rm = *RankManager::instance;
    const auto& names = r.race->carsDriverNames;
    struct Step {
        int car;  // -1 the player, else the computer car
        int waypoint;
        std::vector<std::string> rows;  // after the redraw
    };
    // The steps build on each other. After the third, car 1 leads with 3, and car 0 stays ahead of
    // the player because it reached 2 earlier. In the last step car 1 falls from 3 to 1 and drops
    // behind car 0, so a racer counts by its latest waypoint, not its highest.
    const Step steps[] = {
        {0, 2, {"1 . " + names[0]}},
        {-1, 2, {"1 . " + names[0], "2 . Robin"}},          // a tie: the one that got there first leads
        {1, 3, {"1 . " + names[1], "2 . " + names[0], "3 . Robin"}},
        {-1, 5, {"1 . Robin", "2 . " + names[1], "3 . " + names[0]}},
        {1, 1, {"1 . Robin", "2 . " + names[0], "3 . " + names[1]}},  // driving back drops it
    };
    for (const Step& s : steps) {
        Report(s.car < 0 ? r.Player() : r.Ai(s.car), s.waypoint);
        std::vector<std::string> rows = Rows(rm);
        // Only the top rows named by the step are compared. The rows below belong to racers that
        // have not reported yet, and their order is not under test here.
        rows.resize(s.rows.size());
        EXPECT_EQ(rows, s.rows) << "after a report of waypoint " << s.waypoint;
        r.Run(0.06);  // past the throttle
    }
    // The final waypoints are 5 for the player, 2 for car 0 and 1 for car 1, and the labels over
    // the cars must agree with the board.
    EXPECT_EQ(Race::Label(r.Player()).rank->GetText(), "1");
    EXPECT_EQ(Race::Label(r.Ai(0)).rank->GetText(), "2");
    EXPECT_EQ(Race::Label(r.Ai(1)).rank->GetText(), "3");
    EXPECT_EQ(rm.txtRanks[0]->color, rm.playerColor);
}

// Recorded traces of a race's reports, frame by frame as the cars drove them: the grid reports the
// start waypoint in its own order, then the cars overtake between waypoints, share waypoints and
// fall. After each report the player's label must name the place the road gives it.
TEST(RaceRanking, TracesLabelTheRacerWhoGotToTheSharedWaypointFirst) {
    struct Report_ {
        int car;  // -1 the player, else the computer car
        int waypoint;
        const char* playerPlace;  // the player's label after this report ("" before its first)
    };
    struct Trace {
        const char* what;
        std::vector<Report_> reports;
    };
    // In the second trace car 0 reaches waypoint 2 while the player is at 1, so the player drops
    // to 2, and arriving at 2 later does not win the place back. In the last one the player falls
    // from 6 to 4, where cars 0 and 1 already are, and ranks 3 until waypoint 5 puts it ahead
    // again.
    const Trace traces[] = {
        {"the player, off the grid last, leads by 30 m on a waypoint it reached first",
         {{0, 0, ""}, {1, 0, ""}, {-1, 0, "3"}, {-1, 1, "1"}, {-1, 2, "1"}, {0, 1, "1"}, {0, 2, "1"},
          {1, 1, "1"}, {1, 2, "1"}, {-1, 3, "1"}, {0, 3, "1"}, {1, 3, "1"}}},
        {"overtaken between waypoints: the place changes at the next waypoint, once",
         {{-1, 0, "1"}, {0, 0, "1"}, {1, 0, "1"}, {-1, 1, "1"}, {0, 1, "1"}, {0, 2, "2"}, {-1, 2, "2"},
          {1, 1, "2"}, {1, 2, "2"}, {0, 3, "2"}, {-1, 3, "2"}}},
        {"the player overtakes back between waypoints and arrives first",
         {{0, 0, ""}, {-1, 0, "2"}, {0, 4, "2"}, {-1, 4, "2"}, {-1, 5, "1"}, {0, 5, "1"}, {1, 5, "1"}}},
        {"a fall: put back, the player ranks from its checkpoint's waypoint behind those already there",
         {{-1, 0, "1"}, {0, 0, "1"}, {1, 0, "1"}, {-1, 6, "1"}, {0, 4, "1"}, {1, 4, "1"}, {-1, 4, "3"},
          {-1, 5, "1"}}},
    };
    for (const Trace& t : traces) {
        SCOPED_TRACE(t.what);
        // Each trace gets a race of its own, since ties depend on who arrived first and arrivals
        // from an earlier trace would change the places.
        Race r(43);
        r.StartRace();
        for (size_t i = 0; i < t.reports.size(); ++i) {
            const Report_& rep = t.reports[i];
            Report(rep.car < 0 ? r.Player() : r.Ai(rep.car), rep.waypoint);
            // Read before any time passes, so the label must be right as soon as the report
            // returns. The wait that follows keeps the throttle from swallowing the next one.
            EXPECT_EQ(Race::Label(r.Player()).rank->GetText(), rep.playerPlace) << "after report " << i;
            r.Run(0.06);  // past the throttle
        }
    }
}

TEST(RaceRanking, ReportsWithinTheDelayAreStoredAndShowAtTheNextRedraw) {
    Race r(40);
    r.StartRace();
    RankManager& rm = *RankManager::instance;
    Report(r.Ai(0), 4);
    Report(r.Player(), 6);  // at once: not drawn
    EXPECT_EQ(rm.txtRanks[0]->GetText(), "1 . " + r.race->carsDriverNames[0]);
    // The throttle holds back the drawing only. The waypoint is stored at once under the car's
    // object name, so no report is lost.
    EXPECT_EQ(rm.Find(r.Player().Name())->activeWaypointIndex, 6);
    r.Run(0.06);
    // Car 1's own report does not change who leads. It comes after the delay and sets off a
    // redraw, which then shows the player's stored 6 ahead of car 0's 4.
    Report(r.Ai(1), 1);
    EXPECT_EQ(rm.txtRanks[0]->GetText(), "1 . Robin");
}

TEST(RaceRanking, ReportsBeforeTheBoardAndMoreRacersThanRowsNeverWritePastTheRows) {
    Race r(40);
    RankManager& rm = *RankManager::instance;
    // Without rows there is nothing to draw on, yet the ranking must still work and give the car
    // its label.
    Report(r.Ai(0), 1);  // before the countdown is over: no board yet
    EXPECT_TRUE(rm.txtRanks.empty());
    EXPECT_EQ(Race::Label(r.Ai(0)).rank->GetText(), "1");
    r.StartRace();
    // Leaves two rows for three racers, so drawing has to stop at the number of rows and not at
    // the number of racers.
    rm.txtRanks.resize(2);
    r.Run(0.06);
    Report(r.Ai(1), 3);
    r.Run(0.06);
    Report(r.Player(), 2);
    EXPECT_EQ(rm.txtRanks.size(), 2u);
    // Car 0 is last with waypoint 1, behind car 1 at 3 and the player at 2. It has no row on the
    // board, but its label still shows its place.
    EXPECT_EQ(Race::Label(r.Ai(0)).rank->GetText(), "3");
}

TEST(RaceRanking, ADriverNamedLikeThePlayerIsColouredLikeThePlayer) {
    Race r(40);
    r.StartRace();
    RankManager& rm = *RankManager::instance;
    // The row's colour follows the name shown on the label and not which car it is, so a driver
    // with the player's name gets the player's colour.
    Race::Label(r.Ai(0)).name->SetText("Robin");
    Report(r.Ai(0), 3);
    EXPECT_EQ(rm.txtRanks[0]->color, rm.playerColor);
}

TEST(RaceRanking, WaypointNumbersComeFromTheNames) {
    struct Case {
        const char* name;
        bool ok;
        int number;
    } cases[] = {{"Waypoint 0", true, 0}, {"Waypoint 17", true, 17}, {"Waypoint Waypoint 3", true, 3},
                 {"Waypoint", false, 0}, {"Waypoint x", false, 0}, {"Waypoint 4b", false, 0}, {"", false, 0}};
    // The number is what follows the last "Waypoint ", and all of it must be digits: "Waypoint 4b"
    // is refused, not read as 4. The output is compared only on success, so nothing is promised
    // about it after a refusal.
    for (const Case& c : cases) {
        int n = -1;
        EXPECT_EQ(AssignWayPointindex::NumberFromName(c.name, n), c.ok) << c.name;
        if (c.ok) EXPECT_EQ(n, c.number) << c.name;
    }
}

TEST(RaceRanking, TheRouteIsNumberedInDrivingOrder) {
    Race r(41);
    vk::WaypointContainer* route = r.race->waypointContainers[1].Get();
    ASSERT_NE(route, nullptr);
    ASSERT_GT(route->Count(), 5);
    // The ranking compares these indices as progress, so they must rise by one along the route
    // with no gap or repeat.
    for (int i = 0; i < route->Count(); ++i)
        EXPECT_EQ(dynamic_cast<RaceWaypoint*>(route->At(i))->currentWaypointIndex, i);
}

TEST(RaceRecovery, AFallenComputerCarGoesBackToItsLastCheckpointFrozenForASecond) {
    Race r(40);
    r.StartRace();
    eng::GameObject& car = r.Ai(0);
    auto* tracker = car.GetComponent<TrackAIPositions>();
    const eng::Vec3 checkpoint = car.transform().Position() + eng::Vec3(0, 5, 60);
    // The recorded point lies 60 ahead of the car and carries waypoint 7, while the car is set to
    // 11 next. Both position and index must therefore change, which shows that the car really was
    // put back to the checkpoint.
    tracker->Record(checkpoint, {0, 0, 0}, 7);
    car.GetComponent<TrackPoint>()->activeWaypointIndex = 11;
    // Half a unit below the water and far from the road, so the car counts as fallen and cannot be
    // near the checkpoint by chance.
    car.transform().SetPosition({400, r.gm->Water->transform().Position().y - 0.5f, 400});
    ASSERT_TRUE(r.RunUntil([&] { return car.GetComponent<TrackPoint>()->activeWaypointIndex == 7; }, 1));
    EXPECT_LT(glm::length(car.transform().Position() - (checkpoint - eng::Vec3(0, 6, 0))), 0.5f)
        << "6 below the checkpoint, which stands 6 world units over the race's road";
    auto* body = car.GetComponent<eng::Rigidbody>();
    EXPECT_EQ(body->Constraints(), eng::RigidbodyConstraints::FreezeAll);
    // The freeze lasts one second: still held after 0.9 s, free again after 1.1 s.
    r.Run(0.9);
    EXPECT_EQ(body->Constraints(), eng::RigidbodyConstraints::FreezeAll);
    r.Run(0.2);
    EXPECT_EQ(body->Constraints(), eng::RigidbodyConstraints::None);
}

TEST(RaceRecovery, PlayerRespawnRanksFromTheCheckpointsWaypointAndHidesTheLabelForAMoment) {
    Race r(40);
    r.StartRace();
    // The checkpoint's waypoint, 5, differs from the car's current 9, so the check after the
    // respawn tells a reset from an index that was left alone.
    r.race->MultiPlayer_WayPointIndex = 5;
    r.Player().GetComponent<TrackPoint>()->activeWaypointIndex = 9;
    eng::GameObject& canvas = *Race::Label(r.Player()).canvas;
    r.gm->UpdatePlayerPosition();
    EXPECT_EQ(r.Player().GetComponent<TrackPoint>()->activeWaypointIndex, 5);
    EXPECT_FALSE(canvas.ActiveSelf());
    // The label is still hidden at 0.35 s and back by 0.45 s, so the delay must end between the
    // two.
    r.Run(0.35);
    EXPECT_FALSE(canvas.ActiveSelf());
    r.Run(0.1);
    EXPECT_TRUE(canvas.ActiveSelf());
}

TEST(RaceLabels, FaceTheChaseCameraUnmirroredAndHoldStillWhileItIsOff) {
    Race r(40);
    r.StartRace();
    r.Run(0.5);
    eng::Transform& label = Race::Label(r.Ai(1)).canvas->transform();
    vk::ChaseCamera* cam = Race::Label(r.Ai(1)).chaseCamera.Get();
    ASSERT_NE(cam, nullptr);
    // Text faces the camera when the label's forward points away from it.
    const eng::Vec3 away = eng::math::Normalized(label.Position() - cam->transform().Position());
    // A dot product above 0.99 allows about 8 degrees between the two directions. A mirrored label
    // would point the other way and give nearly -1.
    EXPECT_GT(glm::dot(label.Forward(), away), 0.99f);
    const eng::Quat held = label.Rotation();
    // Switched off first and moved afterwards, so the label never sees the new place through an
    // active camera. A label that still followed would turn clearly after a shift of 40 sideways
    // and 20 up.
    cam->SetEnabled(false);
    cam->transform().SetPosition(cam->transform().Position() + eng::Vec3(40, 20, 0));
    r.Run(0.2);
    EXPECT_LT(glm::length(glm::vec4(label.Rotation().x - held.x, label.Rotation().y - held.y,
                                    label.Rotation().z - held.z, label.Rotation().w - held.w)), 0.02f);
}
