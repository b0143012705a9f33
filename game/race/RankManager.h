#pragma once
// The live ranking of a race: every car reports the waypoints it passes; the racers are ordered by
// the last waypoint number, highest first (of two on the same waypoint, the one that reached it
// first leads: the order of first-ever reports would keep whoever left the grid first ahead all
// race), and shown
// on the ranking board (rows "1 . name") and in each car's floating label. Redraws are throttled to
// one per `changeRankingDelay`; reports in between are stored and show at the next redraw.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/race/MultiplayerEntity.h"

namespace eng {
class Text;
}

namespace game {

class RankManager : public eng::Component {
public:
    static inline eng::Ref<RankManager> instance;

    eng::Ref<eng::GameObject> rankTemplate;  // one row; its child "Text" holds the row's text
    eng::Ref<eng::GameObject> rankTemplateParent;
    std::vector<eng::Ref<eng::Text>> txtRanks;
    // Latest report per car object name, in the order the names first reported.
    std::vector<std::pair<std::string, MultiplayerEntity>> players;
    float changeRankingDelay = 0.05f;
    eng::Color playerColor{0, 1, 0, 1};
    bool canChangeRanking = true;
    bool isFirstText = true;

    // Builds the board: the player on row 1, the computer drivers below in spawn order.
    void GenerateGamePlayRank();
    // Records a report and, unless a redraw happened less than `changeRankingDelay` ago, redraws.
    void SetRank(const MultiplayerEntity& player);
    void changeRanking() { canChangeRanking = true; }
    // The racers as the next redraw orders them, leader first.
    std::vector<const MultiplayerEntity*> Order() const;
    // The latest report of a car, or nullptr before its first one.
    const MultiplayerEntity* Find(const std::string& name) const;

    void OnCreate() override;
    void OnStart() override {
        players.clear();
        arrivals_.clear();
    }
    void OnDestroy() override;

    static void Describe(eng::ClassInfo<RankManager>& c);

private:
    void Redraw();
    // When each racer reached the waypoint it now stands on (a count of reports), parallel to
    // `players`: the tie-break of the order.
    std::vector<long long> arrivals_;
    long long reports_ = 0;
};

}  // namespace game
