#pragma once
// The speedometer and the nitro gauge of the in-play interface: the player's speed in km/h and
// how much nitro is left, read from the player's car every frame.
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class HudGauges : public eng::Component {
public:
    eng::Ref<eng::Text> speedText;   // "123 km/h"
    eng::Ref<eng::Image> nitroFill;  // a horizontally filled bar: the reserve over 100

    void OnLateUpdate() override;

    static void Describe(eng::ClassInfo<HudGauges>& c);
};

}  // namespace game
