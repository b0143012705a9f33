/*
 * Keeps the running order of the race and shows it on the board and on each car's own rank label.
 * GenerateGamePlayRank creates the board's rows; SetRank stores a car's report and, unless a
 * redraw was made just before, calls Redraw, which takes the sorted racers from Order. players and
 * arrivals_ are parallel lists: the same index means the same racer in both, so they must grow
 * together and neither may be sorted alone.
 */
#include "game/race/RankManager.h"

#include <algorithm>

#include "engine/scene/Published.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RankingUI.h"
#include "game/state/SaveKeys.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/Vehicles.h"
#include "game/state/PlayerName.h"

namespace game {

namespace {
std::string Row(int position, const std::string& name) { return std::to_string(position) + " . " + name; }
}  // namespace

// From here on, other code can reach this object through instance; OnDestroy withdraws it.
void RankManager::OnCreate() { instance = this; }

void RankManager::OnDestroy() {
    eng::Unpublish(instance, this);
}

// Makes one row per car, with the player in the first and the computer drivers below. Does nothing
// without a controller, a template or a parent.
void RankManager::GenerateGamePlayRank() {
    MultiplayerModeController* mmc = MultiplayerModeController::Instance.Get();
    if (!mmc || !rankTemplate || !rankTemplateParent) return;
    for (int k = 0; k < mmc->totalCarsInScene; ++k) {
        eng::GameObject* row = eng::Instantiate(*rankTemplate, &rankTemplateParent->transform());
        // Switched on explicitly, so the template itself may stay inactive.
        row->SetActive(true);
        // The board stacks its rows from the top, one row's height apart.
        if (auto* rt = row->GetComponent<eng::RectTransform>())
            rt->anchoredPosition.y = rankTemplate->GetComponent<eng::RectTransform>()->anchoredPosition.y - k * rt->sizeDelta.y;
        eng::Transform* t = row->transform().Find("Text");
        eng::Text* text = t ? t->gameObject().GetComponent<eng::Text>() : nullptr;
        if (!text) continue;
        if (isFirstText) {
            text->SetText(Row(k + 1, StoredPlayerName()));
            text->color = eng::Color(0, 1, 0, 1);
            isFirstText = false;
        } else {
            // The player took row 0, so row k shows name k - 1: the second name appears as place
            // 3. A row beyond the names shows only its number.
            const std::string driver = k - 1 < int(mmc->carsDriverNames.size()) ? mmc->carsDriverNames[k - 1] : "";
            text->SetText(Row(k + 1, driver));
            text->color = eng::Color::White();
        }
        // The texts are kept in board order, because Redraw writes place i + 1 into entry i.
        txtRanks.emplace_back(text);
    }
}

// The pointer leads into players, so don't keep it past the next SetRank, which may overwrite the
// entry or add another.
const MultiplayerEntity* RankManager::Find(const std::string& name) const {
    for (auto& [key, e] : players)
        if (key == name) return &e;
    return nullptr;
}

// Racers are keyed by name, so each needs its own. reports_ numbers the reports and serves as a
// clock: if A reaches waypoint 5 in report 10 and B in report 11, A reporting 5 again in report 12
// keeps its 10 and stays ahead.
void RankManager::SetRank(const MultiplayerEntity& player) {
    auto it = std::find_if(players.begin(), players.end(), [&](auto& p) { return p.first == player.name; });
    ++reports_;
    if (it != players.end()) {
        // A new waypoint (ahead, or back through an earlier one) is a new arrival; the same
        // waypoint reported again keeps the time the car first got there.
        long long& arrival = arrivals_[size_t(it - players.begin())];
        if (it->second.activeWaypointIndex != player.activeWaypointIndex) arrival = reports_;
        it->second = player;
    } else {
        players.emplace_back(player.name, player);
        arrivals_.push_back(reports_);
    }
    // The report is already stored at this point, so one that comes while redraws are held back is
    // not lost; a later redraw shows it.
    if (!canChangeRanking) return;
    Redraw();
    canChangeRanking = false;
    // The string is the name under which Describe registers the method, so the two have to be
    // changed together.
    Invoke("changeRanking", changeRankingDelay);
}

// Sorts indices instead of the racers, which leaves players and arrivals_ in step. The higher
// waypoint comes first, then the earlier arrival: waypoints 7, 9, 7 with arrivals 4, 5, 3 give the
// order 1, 2, 0. The result points into players and is meant for immediate use.
std::vector<const MultiplayerEntity*> RankManager::Order() const {
    std::vector<size_t> index(players.size());
    for (size_t i = 0; i < index.size(); ++i) index[i] = i;
    std::stable_sort(index.begin(), index.end(), [&](size_t a, size_t b) {
        const int wa = players[a].second.activeWaypointIndex, wb = players[b].second.activeWaypointIndex;
        if (wa != wb) return wa > wb;
        return arrivals_[a] < arrivals_[b];
    });
    std::vector<const MultiplayerEntity*> order;
    order.reserve(players.size());
    for (size_t i : index) order.push_back(&players[i].second);
    return order;
}

// Rewrites both the text and the colour of each row, since a row may have shown a different racer
// last time. The player's row is the one whose driver name equals the stored player name.
void RankManager::Redraw() {
    const std::string profile = StoredPlayerName();
    const std::vector<const MultiplayerEntity*> order = Order();
    for (size_t i = 0; i < order.size(); ++i) {
        eng::GameObject* car = order[i]->playerObject.Get();
        RankingUI* ui = car ? car->GetComponent<RankingUI>() : nullptr;
        // Without a car or its RankingUI, the name from the report stands in.
        const std::string driver = ui ? ui->DriverName() : order[i]->name;
        // A report can come before the board exists, or name more racers than it has rows: the
        // labels still show the place, the rows only as far as they go.
        if (i < txtRanks.size() && txtRanks[i]) {
            txtRanks[i]->SetText(Row(int(i) + 1, driver));
            txtRanks[i]->color = driver == profile ? playerColor : eng::Color::White();
        }
        if (ui && ui->rank) ui->rank->SetText(std::to_string(i + 1));
    }
}

void RankManager::Describe(eng::ClassInfo<RankManager>& c) {
    c.Field("changeRankingDelay", &RankManager::changeRankingDelay);
    c.Field("playerColor", &RankManager::playerColor);
    c.Field("canChangeRanking", &RankManager::canChangeRanking);
    c.Field("isFirstText", &RankManager::isFirstText);
    c.Property("racers", [](const RankManager& r) { return int(r.players.size()); });
    c.Method("changeRanking", &RankManager::changeRanking);
    c.Method("GenerateGamePlayRank", &RankManager::GenerateGamePlayRank);
}

}  // namespace game
