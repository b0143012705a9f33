#pragma once
// The nitro effect on screen: speed lines that stream out from the middle toward the screen's
// edges and a blue glow along the edges, shown while the player boosts. It lives on a canvas
// drawn under the interface, so it never dims or covers a plate or a button. The lines are
// children of this object ("Line0"...), placed and faded every frame.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace game {

class NitroRush : public eng::Component {
public:
    float speed = 1.6f;    // how many times a second each line runs its course
    std::vector<eng::Ref<eng::Image>> lines;

    void OnEnable() override;
    void OnUpdate() override;

private:
    std::vector<float> phase_;
};

}  // namespace game
