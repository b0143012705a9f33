// Scenario tests of the end of a race: the decision at the player's crossing, the result board with
// its invented times, the completion and failure flows, the stop zone and the see-through cars.
#include "tests/scenarios/RaceFixture.h"

#include <regex>

#include "engine/runtime/Time.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/ui/Text.h"
#include "game/race/AICar_Transparent.h"
#include "game/race/AiDeactivator.h"
#include "game/race/DecisionRankData.h"
#include "game/race/RaceFinishDecision.h"
#include "vehiclekit/CarController.h"

using namespace game;

namespace {
// The component is fetched through the panel object, which also works while the panel is still
// hidden. The reference belongs to the current scene and must not be kept across a scene change.
RaceFinishDecision& Board(Race& r) { return *r.race->decisionPanel->GetComponent<RaceFinishDecision>(); }
// at() throws on a row that does not exist, so a board that came out too short fails the test
// instead of reading past the list.
DecisionRankData& Row(Race& r, int i) { return *Board(r).rankingRows.at(i)->GetComponent<DecisionRankData>(); }
// Reads the time back from the text on the board, so it carries the rounding to four decimals.
// Comparisons with it need a small tolerance, such as the 1e-3 used below.
float TimeOf(Race& r, int i) { return std::stof(Row(r, i).timeText->GetText()); }
}  // namespace

struct DecisionCase {
    int level;
    int crossedBefore;  // computer cars over the line before the player
    bool completed;
};

class RaceDecision : public testing::TestWithParam<DecisionCase> {};

// The player completes the race as long as one computer car is still behind. A win and a loss then
// part ways: a win slows time to 0.5 for the cutscene and keeps the board closed, while a loss
// opens the board at once at normal speed.
TEST_P(RaceDecision, ThePlayerFailsOnlyWhenEveryComputerCarCrossedFirst) {
    const DecisionCase c = GetParam();
    Race r(c.level);
    r.StartRace();
    r.Run(1.0);
    for (int i = 0; i < c.crossedBefore; ++i) r.Cross(r.Ai(i));
    r.Cross(r.Player());
    EXPECT_EQ(r.Finish().levelCompleted, c.completed);
    if (!c.completed) {
        EXPECT_TRUE(r.race->decisionPanel->ActiveInHierarchy()) << "a lost race opens the board at once";
        EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    } else {
        EXPECT_EQ(eng::Time::TimeScale(), 0.5f) << "slow motion into the cutscene";
        EXPECT_FALSE(r.race->decisionPanel->ActiveInHierarchy());
    }
    EXPECT_TRUE(r.gm->nearToComplete);
    // The time scale is global, and a won case leaves it at 0.5. It is put back so that the next
    // test does not start in slow motion.
    eng::Time::SetTimeScale(1);
}

// The cases sit on both sides of the limit. Race 40 has two computer cars, so one ahead still
// completes and two ahead fail; race 46 has four, so the limit lies between three and four.
INSTANTIATE_TEST_SUITE_P(Places, RaceDecision,
                         testing::Values(DecisionCase{40, 0, true}, DecisionCase{40, 1, true}, DecisionCase{40, 2, false},
                                         DecisionCase{46, 3, true}, DecisionCase{46, 4, false}));

TEST(RaceFinish, ABoardWithCarsStillRacingInventsTheirTimesTwoToSixSecondsApart) {
    Race r(46);
    r.StartRace();
    r.Run(2.0);
    // Car 2 crosses before the player on purpose: the finishing order then differs from the spawn
    // order, and a board that simply listed the cars as spawned would fail.
    r.Cross(r.Ai(2));
    r.Run(0.5);
    r.Cross(r.Player());
    // The cutscene, then the board 4 s (real) after the crossing.
    ASSERT_TRUE(r.RunUntil([&] { return r.race->decisionPanel->ActiveInHierarchy(); }, 6));
    RaceFinishDecision& board = Board(r);
    ASSERT_EQ(board.rankingRows.size(), 5u);
    EXPECT_EQ(Row(r, 0).driverNameText->GetText(), r.race->carsDriverNames[2]);
    EXPECT_EQ(Row(r, 1).driverNameText->GetText(), "Robin");
    EXPECT_EQ(Row(r, 1).timeText->color, Row(r, 1).playerColor);
    EXPECT_NE(Row(r, 0).timeText->color, Row(r, 1).playerColor);
    // The three still racing, in spawn order, each 2-6 s after the one before.
    const int rest[3] = {0, 1, 3};
    // Car 2 and the player hold rows 0 and 1, so the remaining cars 0, 1 and 3 fill rows 2 to 4
    // with ranks 3 to 5. The first gap is measured from the player's own time in row 1, the later
    // ones from the row above. The 1e-3 covers the rounding of both texts.
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(Row(r, 2 + j).driverNameText->GetText(), r.race->carsDriverNames[rest[j]]);
        EXPECT_EQ(Row(r, 2 + j).rankText->GetText(), std::to_string(3 + j));
        const float gap = TimeOf(r, 2 + j) - TimeOf(r, 1 + j);
        EXPECT_GE(gap, 2.0f - 1e-3f);
        EXPECT_LE(gap, 6.0f + 1e-3f);
        EXPECT_NE(Row(r, 2 + j).timeText->color, Row(r, 1).playerColor);
    }
    // regex_match needs the whole text to fit, so a sign, a unit or a fifth decimal in any row
    // fails, for real and invented times alike.
    for (auto& row : board.rankingRows)
        EXPECT_TRUE(std::regex_match(row->GetComponent<DecisionRankData>()->timeText->GetText(), std::regex("[0-9]+\\.[0-9]{4}")));
}

TEST(RaceFinish, BoardTimesHaveExactlyFourDecimals) {
    EXPECT_EQ(RaceFinishDecision::FormatTime(63.25f), "63.2500");
    EXPECT_EQ(RaceFinishDecision::FormatTime(0), "0.0000");
    // The last decimal is rounded, not cut: 7.123456 gives 7.1235, where cutting would give
    // 7.1234.
    EXPECT_EQ(RaceFinishDecision::FormatTime(7.123456f), "7.1235");
}

TEST(RaceFinish, AWonRacePaysThroughGameComplete) {
    Race r(40);
    r.StartRace();
    r.Run(1.0);
    // Read before the crossing, because the reward is checked as an increase over the cash at hand
    // and not as a fixed amount.
    const int cash = eng::Prefs::GetInt(SaveKeys::TotalCash);
    r.Cross(r.Player());
    // Cutscene 4 s, three rows 1.5 s, 2 s more: the completion flow.
    ASSERT_TRUE(r.RunUntil([&] { return r.gm->_GameStatus == CurrentGameStatus::Complete; }, 12));
    EXPECT_FALSE(r.race->decisionPanel->ActiveInHierarchy());
    EXPECT_TRUE(r.race->levelStatus);
    EXPECT_GT(eng::Prefs::GetInt(SaveKeys::TotalCash), cash);
    // Winning race 40 sets the key of race 41, the next one. The lost race below checks that the
    // same key stays at 0.
    EXPECT_EQ(eng::Prefs::GetInt(SaveKeys::Level(41)), 1);
}

TEST(RaceFinish, ALostRaceRunsMultiplayerFailed) {
    Race r(40);
    r.StartRace();
    r.Cross(r.Ai(0));
    r.Cross(r.Ai(1));
    r.Cross(r.Player());
    // Checked without running a frame: after a loss the rows are already there when the player's
    // crossing returns.
    EXPECT_EQ(Board(r).rankingRows.size(), 3u);
    ASSERT_TRUE(r.RunUntil([&] { return r.gm->_GameStatus == CurrentGameStatus::Fail; }, 6));
    EXPECT_TRUE(r.gm->Fail_Panel->ActiveInHierarchy());
    EXPECT_FALSE(r.race->levelStatus);
    EXPECT_EQ(eng::Prefs::GetInt(SaveKeys::Level(41)), 0);
}

TEST(RaceFinish, ACarCrossingDuringTheCutsceneIsAFinisherButChangesNothing) {
    Race r(40);
    r.StartRace();
    r.Cross(r.Ai(0));
    r.Cross(r.Player());
    r.Run(1.0);
    r.Cross(r.Ai(1));  // now every car is over, but the player was second
    ASSERT_TRUE(r.RunUntil([&] { return r.race->decisionPanel->ActiveInHierarchy(); }, 6));
    EXPECT_TRUE(r.Finish().levelCompleted);
    ASSERT_EQ(Board(r).rankingRows.size(), 3u);
    EXPECT_EQ(Row(r, 2).driverNameText->GetText(), r.race->carsDriverNames[1]);
    // Car 1 really crossed, so its row shows its recorded time and not an invented one. Index 2 is
    // its place in crossing order: car 0, the player, car 1.
    EXPECT_NEAR(TimeOf(r, 2), r.race->rankingtime[2], 1e-3f);
}

TEST(RaceFinish, AComputerCarFinishesOnceWhateverCrossesTheLineAgain) {
    Race r(40);
    r.StartRace();
    r.Cross(r.Ai(0));
    r.Cross(r.Ai(0));  // another of its colliders, or back over the line after being put back
    r.Cross(r.Player());
    r.Cross(r.Ai(0));
    // Four crossings by two racers leave two entries, and the times stay in step with the ranks.
    // Counting car 0 twice before the player would make two computer cars ahead, which is the
    // losing number in race 40, so levelCompleted checks the same rule from the other side.
    ASSERT_EQ(r.Finish().carRanks.size(), 2u);
    EXPECT_EQ(r.race->rankingtime.size(), 2u);
    EXPECT_TRUE(r.Finish().levelCompleted);
}

TEST(RaceFinish, AfterAWonRaceEveryComputerCarFinishesAtMostOnceHoweverLongThePanelWaits) {
    for (int level = 40; level <= 49; ++level) {
        SCOPED_TRACE("race " + std::to_string(level));
        Race r(level);
        r.StartRace();
        r.Run(2.0);
        r.Cross(r.Player());  // the player wins at once; the computer cars drive the whole route
        ASSERT_TRUE(r.RunUntil([&] { return r.gm->_GameStatus == CurrentGameStatus::Complete; }, 20));
        // Long enough for the computer cars to go on meeting the finish line while the panel
        // waits, which is when repeated entries would pile up.
        r.Run(360);  // six minutes in front of the completion panel
        const auto& ranks = r.Finish().carRanks;
        EXPECT_LE(ranks.size(), size_t(r.race->totalCarsInScene));
        EXPECT_EQ(r.race->rankingtime.size(), ranks.size());
        // Compares each pair once, for three entries 0-1, 0-2 and 1-2, so a car that was entered
        // twice is reported with both its places.
        for (size_t i = 0; i < ranks.size(); ++i)
            for (size_t j = i + 1; j < ranks.size(); ++j) EXPECT_NE(ranks[i].Get(), ranks[j].Get()) << i << " and " << j;
    }
}

TEST(RaceFinish, TheStopZoneStopsAComputerCarForGood) {
    Race r(40);
    r.StartRace();
    r.Run(3.0);
    eng::GameObject& car = r.Ai(0);
    AiDeactivator* zone = eng::SceneManager::GetActiveScene().FindObjectOfType<AiDeactivator>();
    ASSERT_NE(zone, nullptr);
    zone->OnTriggerEnter(Race::Hull(car));
    EXPECT_FALSE(car.GetComponent<vk::AIDriver>()->canDrive);
    EXPECT_FALSE(car.GetComponent<vk::CarController>()->engineRunning);
    EXPECT_FALSE(car.GetComponent<vk::CarController>()->canControl);
    // The zone cuts engine and control at once but freezes the body about 2 s later. The checks at
    // 1.9 s and 2.1 s bracket that moment, so the car first rolls out under physics.
    r.Run(1.9);
    EXPECT_FALSE(car.GetComponent<eng::Rigidbody>()->IsKinematic());
    r.Run(0.2);
    EXPECT_TRUE(car.GetComponent<eng::Rigidbody>()->IsKinematic());
    // Taken after the body has become kinematic, so a whole further second must leave the car
    // where it is.
    const eng::Vec3 at = car.transform().Position();
    r.Run(1.0);
    EXPECT_LT(glm::length(car.transform().Position() - at), 1e-3f);
    // The player's car is not stopped by it.
    zone->OnTriggerEnter(Race::Hull(r.Player()));
    EXPECT_TRUE(r.Player().GetComponent<vk::CarController>()->engineRunning);
}

TEST(RaceFinish, AComputerCarIsSeeThroughWhileThePlayerIsInside) {
    Race r(40);
    eng::GameObject& car = r.Ai(0);
    auto* clear = car.GetComponent<AICar_Transparent>();
    ASSERT_FALSE(clear->meshRenderer.empty());
    eng::MeshRenderer* body = clear->meshRenderer[0].Get();
    ASSERT_NE(body, nullptr);
    // The renderer has to belong to this car. If it pointed into another object, the transparency
    // read below would say nothing about the car the player drove into.
    ASSERT_EQ(&body->gameObject().transform().Root()->gameObject(), &car) << "the copy's own renderers";
    clear->OnTriggerEnter(Race::Hull(r.Player()));
    EXPECT_TRUE(body->GetMaterial(0)->IsTransparent());
    clear->OnTriggerExit(Race::Hull(r.Player()));
    EXPECT_FALSE(body->GetMaterial(0)->IsTransparent());
    clear->OnTriggerEnter(Race::Hull(r.Ai(1)));  // another computer car changes nothing
    EXPECT_FALSE(body->GetMaterial(0)->IsTransparent());
}

TEST(RaceFinish, NextAfterAWonRacePlaysTheNextRaceAndTheLastGoesBackToTheMenu) {
    struct Case {
        int level;
        std::string scene;
        int nextLevel;
    } cases[] = {{40, "GamePlay_Multiplayer", 41}, {49, "MainMenu", -1}};
    for (const Case& c : cases) {
        Race r(c.level);
        r.StartRace();
        r.Cross(r.Player());
        ASSERT_TRUE(r.RunUntil([&] { return r.gm->_GameStatus == CurrentGameStatus::Complete; }, 14)) << c.level;
        r.gm->OnBtn_Next();
        r.Run(1.2);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), c.scene) << c.level;
        // A next level of -1 marks the last race: Next leads to the menu and the game is stored as
        // complete. There is no following race to inspect, so the loop moves on.
        if (c.nextLevel < 0) {
            EXPECT_EQ(eng::Prefs::GetInt(SaveKeys::GameComplete), 1);
            continue;
        }
        // Fetched anew because Next has loaded another scene; r.race still points at the
        // controller of the race before. The new controller counts races from 0, so level 41 is
        // its race 1.
        MultiplayerModeController* next = MultiplayerModeController::Instance.Get();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->currentLevel, c.nextLevel - 40);
        EXPECT_EQ(int(next->aI_Cars.size()), MultiplayerModeController::AICarsFor(c.nextLevel - 40));
    }
}
