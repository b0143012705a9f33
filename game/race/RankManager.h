#pragma once
// The live ranking of a race: every car reports the waypoints it passes; the racers are ordered by
// the last waypoint number, highest first (ties keep the order of their first reports), and shown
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
    void OnStart() override { players.clear(); }
    void OnDestroy() override;

    static void Describe(eng::ClassInfo<RankManager>& c);

private:
    void Redraw();
};

}  // namespace game
