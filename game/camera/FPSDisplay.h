#pragma once
// The frame-rate display's text: frames per second and the mean frame time in milliseconds over
// the last half second of real frames, e.g. "60 FPS  16.7 ms".
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class FPSDisplay : public eng::Component {
public:
    static constexpr float kWindow = 0.5f;  // seconds of frames averaged per reading

    eng::Ref<eng::Text> label;

    void OnEnable() override;
    void OnUpdate() override;
    // The text for `frames` frames over `seconds`.
    static std::string Reading(int frames, float seconds);

private:
    float elapsed_ = 0;
    int frames_ = 0;
};

}  // namespace game
