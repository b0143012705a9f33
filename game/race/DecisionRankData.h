#pragma once
// One row of the race's result board: position, driver, car and time.
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class DecisionRankData : public eng::Component {
public:
    eng::Ref<eng::Text> rankText, driverNameText, VechicleNameText, timeText;
    eng::Color playerColor{1, 0.82f, 0.15f, 1};

    void SetDecisionRank(int rank, const std::string& name, const std::string& vehicleName, const std::string& time,
                         const eng::Color& color);
    void SetPlayerColor();

    static void Describe(eng::ClassInfo<DecisionRankData>& c);
};

}  // namespace game
