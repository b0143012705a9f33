// Scenario tests of the race set-up and start: the computer cars, their names and poses, the start
// panel, the countdown and the release of the cars.
#include "tests/scenarios/RaceFixture.h"

#include <set>

#include "engine/systems/anim/Animation.h"
#include "engine/systems/audio/AudioBackend.h"
#include "engine/systems/ui/Text.h"
#include "game/race/DriverData.h"
#include "game/race/MultiplayerStartingCutscene.h"
#include "game/race/RaceStartPanelController.h"
#include "game/scenes/CarTemplates.h"

using namespace game;

// One race to set up: the level number, the roster index of the player's car and the number of
// computer cars expected.
struct OpponentCase {
    int level, car, aiCars;
};

class RaceOpponents : public testing::TestWithParam<OpponentCase> {};

TEST_P(RaceOpponents, NeverThePlayersModelNamesNeverRepeatedOnTheirStartPoses) {
    const OpponentCase c = GetParam();
    Race r(c.level, c.car);
    // The sizes are asserted, not just expected, because the loop below indexes both the cars and
    // their names up to this count.
    ASSERT_EQ(int(r.race->aI_Cars.size()), c.aiCars);
    EXPECT_EQ(r.race->totalCarsInScene, c.aiCars + 1);
    ASSERT_EQ(r.race->carsDriverNames.size(), r.race->aI_Cars.size());
    const std::string playerModel = game::CarRoster()[c.car].displayName;
    std::set<std::string> names;
    // Pose lists are indexed by race, not by level: level 46 uses entry 6.
    const auto& poses = r.race->currentLevelAIData.currentCarPos[c.level - 40].currentCarPos;
    for (int i = 0; i < c.aiCars; ++i) {
        eng::GameObject& car = r.Ai(i);
        EXPECT_EQ(car.Name(), "AICar" + std::to_string(i));
        EXPECT_NE(Race::Label(car).carName, playerModel);
        EXPECT_EQ(Race::Label(car).DriverName(), r.race->carsDriverNames[i]);
        names.insert(r.race->carsDriverNames[i]);
        EXPECT_LT(glm::length(car.transform().Position() - poses[i]->transform().Position()), 0.5f) << car.Name();
        EXPECT_FALSE(car.GetComponent<vk::AIDriver>()->canDrive) << "waits for the countdown";
    }
    // The set drops duplicates, so its size equals the car count only if no name was given twice.
    EXPECT_EQ(int(names.size()), c.aiCars);
}

// The levels cover all three field sizes, including 42 and 43 on either side of the step from two
// cars to three.
INSTANTIATE_TEST_SUITE_P(Races, RaceOpponents,
                         testing::Values(OpponentCase{40, 0, 2}, OpponentCase{42, 6, 2}, OpponentCase{43, 3, 3},
                                         OpponentCase{45, 1, 3}, OpponentCase{46, 0, 4}, OpponentCase{49, 5, 4}));

TEST(RaceSetup, PlayerModelNeverDrawnOverManyDraws) {
    // With car 2 driven, template 2 is never an opponent, however often the cars are drawn.
    Race r(46, 2);
    const std::string playerModel = game::CarRoster()[2].displayName;
    // The draw varies, so one round could miss the player's model by luck; 25 rounds of four cars
    // give 100 chances to catch it. The working lists are emptied and the old cars destroyed
    // before each round.
    for (int round = 0; round < 25; ++round) {
        r.race->tempAICars.clear();
        r.race->tempDriverNames.clear();
        for (auto& car : r.race->aI_Cars) eng::Destroy(car.Get());
        r.race->GenerateAICar(4);
        for (auto& car : r.race->aI_Cars) ASSERT_NE(Race::Label(*car).carName, playerModel);
    }
}

TEST(RaceSetup, CarCountByRaceLevel) {
    const int expected[10] = {2, 2, 2, 3, 3, 3, 4, 4, 4, 4};
    for (int r = 0; r < 10; ++r) EXPECT_EQ(MultiplayerModeController::AICarsFor(r), expected[r]) << r;
    // Race numbers outside 0 to 9 get the largest field, even below zero, where the first race's
    // two cars might be expected.
    EXPECT_EQ(MultiplayerModeController::AICarsFor(-1), 4);
    EXPECT_EQ(MultiplayerModeController::AICarsFor(12), 4);
}

TEST(RaceSetup, StartPanelRowsOneByOnePlayerFirstInThePlayerColour) {
    Race r(40, 3);
    auto* panel = r.race->selectPlayersPanel->GetComponent<RaceStartPanelController>();
    // A row counts as shown once its Animation is enabled, not when its object is active. Empty
    // slots are skipped.
    auto shownRows = [&] {
        int n = 0;
        for (auto& row : panel->driverDatas)
            if (row && row->GetComponent<eng::Animation>()->enabled()) ++n;
        return n;
    };
    // Rows at 0.2 s, then one more every 0.5 s; the start button 1 s after the last: 2.7 s for 3.
    r.Run(0.15);
    // The four checks fall at 0.15, 0.25, 0.75 and 1.25 s, each about 0.05 s from the moment a row
    // is due, so a row that comes early or late is caught.
    EXPECT_EQ(shownRows(), 0);
    r.Run(0.1);
    EXPECT_EQ(shownRows(), 1);
    r.Run(0.5);
    EXPECT_EQ(shownRows(), 2);
    r.Run(0.5);
    EXPECT_EQ(shownRows(), 3);
    ASSERT_EQ(panel->driverDatas.size(), 3u);
    auto* first = panel->driverDatas[0]->GetComponent<DriverData>();
    EXPECT_EQ(first->rankText->GetText(), "1");
    EXPECT_EQ(first->driverNameText->GetText(), "Robin");
    EXPECT_EQ(first->vehicleNameText->GetText(), game::CarRoster()[3].displayName);
    EXPECT_EQ(first->driverNameText->color, first->playerColor);
    auto* second = panel->driverDatas[1]->GetComponent<DriverData>();
    EXPECT_EQ(second->rankText->GetText(), "2");
    EXPECT_EQ(second->driverNameText->GetText(), r.race->carsDriverNames[0]);
    EXPECT_NE(second->driverNameText->color, first->playerColor);
    EXPECT_FALSE(panel->start->ActiveInHierarchy());
    // The clock stands at 1.25 s, so this run stops at 2.65 s and the next at 2.75 s, around the
    // expected 2.7 s: 0.2 s, three steps of 0.5 s and a final 1 s.
    r.Run(2.7 - 1.25 - 0.05);
    EXPECT_FALSE(panel->start->ActiveInHierarchy());
    r.Run(0.1);
    EXPECT_TRUE(panel->start->ActiveInHierarchy());
}

TEST(RaceSetup, CountdownFourStagesEachWithItsSoundThenTheRace) {
    Race r(40);
    ASSERT_TRUE(r.RunUntil([&] { return r.race->selectPlayersPanel->ActiveInHierarchy(); }, 1));
    r.race->OnStartRaceBtn();
    r.Frame();
    r.SkipIntro();
    MultiplayerStartingCutscene* cd = r.race->multiplayerStartingCutscene.Get();
    // Play counts are running totals, so the sounds of this countdown are measured as differences
    // from these values.
    const int beeps0 = eng::AudioBackend::PlayCount("countdown"), go0 = eng::AudioBackend::PlayCount("countdown_go");
    std::vector<std::string> stages;
    double goAt = -1, raceAt = -1, t = 0;
    for (; t < 10 && raceAt < 0; t += 1 / 60.0) {
        r.Frame();
        // A camera is noted only when it differs from the last one noted, so a stage lasting many
        // frames gives one entry, while a stage that came back would add another and fail the
        // comparison.
        for (eng::GameObject* cam : {cd->cam3.Get(), cd->cam2.Get(), cd->cam1.Get(), cd->camGO.Get()})
            if (cam->ActiveInHierarchy() && (stages.empty() || stages.back() != cam->Name())) stages.push_back(cam->Name());
        if (goAt < 0 && eng::AudioBackend::PlayCount("countdown_go") > go0) goAt = t;
        if (r.race->multiplayer) raceAt = t;
    }
    EXPECT_EQ(stages, (std::vector<std::string>{"cam3", "cam2", "cam1", "camGO"}));
    EXPECT_EQ(eng::AudioBackend::PlayCount("countdown") - beeps0, 3);
    EXPECT_EQ(eng::AudioBackend::PlayCount("countdown_go") - go0, 1);
    // Both times start at -1 for "not seen". Without this check a missing sound would leave the
    // difference below without meaning.
    ASSERT_GE(goAt, 0);
    EXPECT_NEAR(raceAt - goAt, 1.5, 0.05);
    EXPECT_EQ(r.race->time, 0.0f);
    EXPECT_FALSE(cd->camGO->ActiveInHierarchy());
    EXPECT_TRUE(r.gm->GamePlay_Panel->ActiveInHierarchy());
}

TEST(RaceSetup, ComputerCarsReleasedAtZeroPointFourOnePointTwoAndTwoPointFour) {
    Race r(46);
    r.StartRace();
    std::vector<double> released(4, -1);
    for (double t = 0; t < 3; t += 1 / 60.0) {
        // The cars are looked at before the frame runs, so a release time of 0 means the first car
        // could already drive when StartRace returned.
        for (int i = 0; i < 4; ++i)
            if (released[i] < 0 && r.Ai(i).GetComponent<vk::AIDriver>()->canDrive) released[i] = t;
        r.Frame();
    }
    const double expected[4] = {0, 0.4, 1.2, 2.4};
    // The tolerance is one and a half frames, because a release can only be noticed on a frame
    // boundary.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(released[i], expected[i], 1.5 / 60) << "AICar" << i;
}

TEST(RaceSetup, RaceClockCountsScaledTimeOnlyOnceTheRaceRuns) {
    Race r(40);
    r.Run(2);
    EXPECT_EQ(r.race->time, 0.0f);
    r.StartRace();
    r.Run(1.0);
    EXPECT_NEAR(r.race->time, 1.0f, 0.05f);
    eng::Time::SetTimeScale(0.5f);
    r.Run(1.0);
    // One second at full speed plus one at half speed makes 1.5 s on the race clock.
    EXPECT_NEAR(r.race->time, 1.5f, 0.05f);
    // The time scale is set through a static call, not on this race, so it is put back to 1 before
    // the test ends.
    eng::Time::SetTimeScale(1);
}

// breakIt spoils one part of the scene data and message is the exact text expected for it; an
// empty message means nothing is missing.
struct MissingCase {
    const char* what;
    std::function<void(MultiplayerModeController&)> breakIt;
    const char* message;
};

TEST(RaceSetup, SceneDataLimitsNameWhatIsMissing) {
    const MissingCase cases[] = {
        {"complete", [](MultiplayerModeController&) {}, ""},
        {"short list", [](MultiplayerModeController& m) { m.levelPos.resize(7); }, "levelPos has 7 entries, expected one per race (10)"},
        {"few poses", [](MultiplayerModeController& m) { m.currentLevelAIData.currentCarPos[8].currentCarPos.resize(3); },
         "race 8 (level 48) has 3 computer start poses, expected 4"},
        {"few names", [](MultiplayerModeController& m) { m.aIPlayerName = {"A", "B", "B", "C"}; },
         "aIPlayerName has 3 distinct names, expected at least 4"},
        {"few templates", [](MultiplayerModeController& m) { m.aiCarsTemplates.resize(5); },
         "aiCarsTemplates has 5 templates, expected one per roster car (7)"},
    };
    for (const MissingCase& c : cases) {
        // Every case gets a new race, so damage from one case cannot show up in the next. In "few
        // names" the list has four entries, but the repeated "B" leaves three distinct names.
        Race r(40);
        c.breakIt(*r.race);
        EXPECT_EQ(r.race->MissingSceneData(game::CarCount()), c.message) << c.what;
    }
}

TEST(RaceSetup, TheStartButtonFliesTheLevelIntroWhoseHandOverStartsTheCountdown) {
    Race r(41);
    ASSERT_TRUE(r.RunUntil([&] { return r.race->selectPlayersPanel->ActiveInHierarchy(); }, 1));
    EXPECT_FALSE(r.race->animationCamera->ActiveSelf()) << "the intro waits for the start button";
    // Three seconds is past the 2.7 s at which the start button appears for three racers, so the
    // countdown is shown to wait for the press and not just for the panel.
    r.Run(3.0);
    eng::GameObject& countdown = r.race->multiplayerStartingCutscene->gameObject();
    EXPECT_FALSE(countdown.ActiveSelf());
    r.race->OnStartRaceBtn();
    EXPECT_FALSE(r.race->selectPlayersPanel->ActiveInHierarchy());
    EXPECT_TRUE(r.race->animationCamera->ActiveSelf());
    r.Frame();
    ASSERT_NE(start_Ani::instance.Get(), nullptr);
    r.Run(1.0);
    EXPECT_FALSE(countdown.ActiveSelf()) << "the countdown waits for the intro";
    // The intro plays out in full here, unlike in the countdown test, which skips it; the limit of
    // 30 s only keeps a stuck intro from hanging the test.
    ASSERT_TRUE(r.RunUntil([&] { return countdown.ActiveSelf(); }, 30));
    EXPECT_TRUE(r.RunUntil([&] { return r.race->multiplayer; }, 10));
}
