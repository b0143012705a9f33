#pragma once
// One row of the race's start panel: position, car and driver.
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class DriverData : public eng::Component {
public:
    eng::Ref<eng::Text> rankText, vehicleNameText, driverNameText;
    eng::Color playerColor{1, 0.82f, 0.15f, 1};

    void SetDriverRank_Name(int rank, const std::string& vehicleName, const std::string& driverName);
    void SetPlayerColor();

    static void Describe(eng::ClassInfo<DriverData>& c);
};

}  // namespace game
