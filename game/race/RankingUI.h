#pragma once
// A racing car's floating label and display name: the driver name and the live position over the
// car, turned every frame to face the chase camera. Player and computer cars carry it alike.
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
namespace vk {
class ChaseCamera;
}

namespace game {

class RankingUI : public eng::Component {
public:
    std::string carName;
    eng::Ref<eng::GameObject> canvas;
    eng::Ref<eng::GameObject> bG;
    eng::Ref<eng::Text> name;
    eng::Ref<eng::Text> rank;
    eng::Ref<eng::Image> arrowImage;
    eng::Ref<vk::ChaseCamera> chaseCamera;

    // Shows `Name` in the label. `vehicleRank` is the starting position; it is not shown.
    void Init(int vehicleRank, const std::string& Name);
    void SetColor(const eng::Color& color);
    void DisableCanvas();
    // The driver name the label shows ("" without a name text).
    std::string DriverName() const;

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(eng::ClassInfo<RankingUI>& c);
};

}  // namespace game
