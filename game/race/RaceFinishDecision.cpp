/*
 * Fills the result board and then reveals it. Init writes a row for each finisher in the order
 * given, and if that is not the whole field, adds the computer cars that had not arrived. It then
 * starts startAnimation, which shows the rows in turn and hands over to the race controller for
 * the won or lost panel. The rows and the two lists of remaining cars and times are members that
 * these steps share.
 */
#include "game/race/RaceFinishDecision.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/FieldCodec.h"
#include "engine/systems/anim/Animation.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "game/race/RowSlot.h"
#include "game/race/DecisionRankData.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RankingUI.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

// A number too long for the buffer is cut to 31 characters; the string is still terminated.
std::string RaceFinishDecision::FormatTime(float seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", seconds);
    return buf;
}

// Rows go under rankParent, or under the board itself when none is set.
DecisionRankData* RaceFinishDecision::AddRow(int slot) {
    eng::GameObject* row = AddRowAt(rankTemplate, rankParent ? rankParent->transform() : transform(),
                                    objectgenerationTrans, slot, rankingRows, "RaceFinishDecision");
    return row ? row->GetComponent<DecisionRankData>() : nullptr;
}

void RaceFinishDecision::Init(int totalCars, const std::vector<eng::Ref<eng::GameObject>>& rankingInfo,
                              const std::vector<float>& rankingtime) {
    eng::GameObject* player = PlayerCar::Object();
    const std::string playerName = player ? player->Name() : "";
    const int n = int(rankingInfo.size());
    for (int k = 0; k < n; ++k) {
        eng::GameObject* car = rankingInfo[k].Get();
        RankingUI* ui = car ? car->GetComponent<RankingUI>() : nullptr;
        DecisionRankData* row = AddRow(k);
        if (!row) continue;
        // Times are matched to cars by index; a car without one shows 0.0000.
        const float t = k < int(rankingtime.size()) ? rankingtime[k] : 0.0f;
        row->SetDecisionRank(k + 1, ui ? ui->DriverName() : "", ui ? ui->carName : "", FormatTime(t), eng::Color::White());
        // The player's row is recognised by object name, so the player's car needs a name no other
        // racer has.
        if (car && car->Name() == playerName) row->SetPlayerColor();
    }
    if (totalCars != n) {
        // The cars have to be collected first, because GetRankingTime makes one time for each car
        // in remainingVehicle. Places carry on from the finishers: with 3 arrived, the first
        // remaining car gets slot 3 and place 4.
        GetRemainingVehicles(rankingInfo);
        GetRankingTime(rankingtime);
        for (size_t j = 0; j < remainingVehicle.size(); ++j) {
            eng::GameObject* car = remainingVehicle[j].Get();
            RankingUI* ui = car ? car->GetComponent<RankingUI>() : nullptr;
            DecisionRankData* row = AddRow(n + int(j));
            if (!row) continue;
            row->SetDecisionRank(n + int(j) + 1, ui ? ui->DriverName() : "", ui ? ui->carName : "",
                                 FormatTime(remainingRankingTime[j]), eng::Color::White());
        }
    }
    StartSequence(startAnimation());
}

void RaceFinishDecision::GetRemainingVehicles(const std::vector<eng::Ref<eng::GameObject>>& rankingInfo) {
    MultiplayerModeController* mmc = MultiplayerModeController::Instance.Get();
    if (!mmc) return;
    // Only computer cars are candidates. They are compared by object, not by name.
    for (auto& car : mmc->aI_Cars) {
        const bool crossed = std::any_of(rankingInfo.begin(), rankingInfo.end(),
                                         [&](const eng::Ref<eng::GameObject>& r) { return r.Get() == car.Get(); });
        if (!crossed) remainingVehicle.push_back(car);
    }
}

void RaceFinishDecision::GetRankingTime(const std::vector<float>& rankingtime) {
    // The gaps add up, so each car is later than the one before: after a last real time of 60 s,
    // gaps of 3 and 5 give 63 and 68. With no finisher the sum starts at 0.
    float t = rankingtime.empty() ? 0.0f : rankingtime.back();
    for (size_t i = 0; i < remainingVehicle.size(); ++i) {
        t += eng::Random::Range(kMinGap, kMaxGap);
        remainingRankingTime.push_back(t);
    }
}

eng::Sequence RaceFinishDecision::startAnimation() {
    // The loop runs over a copy because the sequence is suspended between rows, and a change to
    // rankingRows in that time would upset the iteration.
    const std::vector<eng::Ref<eng::GameObject>> rows = rankingRows;
    for (auto& row : rows) {
        if (row)
            if (auto* anim = row->GetComponent<eng::Animation>()) anim->SetEnabled(true);
        // The click comes after the wait, so it sounds animationDelay after the row's animation
        // was switched on.
        co_await eng::Wait(animationDelay);
        if (audioSource && clickSound) audioSource->PlayOneShot(clickSound);
    }
    if (MultiplayerModeController* mmc = MultiplayerModeController::Instance.Get())
        StartSequence(mmc->EnableComplete_FailPanel());
}

void RaceFinishDecision::Describe(eng::ClassInfo<RaceFinishDecision>& c) {
    c.Field("animationDelay", &RaceFinishDecision::animationDelay);
    c.Field("remainingRankingTime", &RaceFinishDecision::remainingRankingTime);
    c.Property("rows", [](const RaceFinishDecision& d) { return int(d.rankingRows.size()); });
}

}  // namespace game
