#pragma once
// LandingFlash: the HUD's answer to a perfect landing of the player's car — a white flash over
// the screen that fades at once, "PERFECT LANDING" for a moment, and a harder kick of the camera
// shake.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/vehicle/PerfectLanding.h"

namespace eng {
class Image;
class Text;
}

namespace game {

class LandingFlash : public eng::Component {
public:
    static constexpr float kFlashSeconds = 0.35f;
    static constexpr float kFlashAlpha = 0.55f;
    static constexpr float kTextSeconds = 1.2f;
    static constexpr float kShakeKick = 1.0f;

    eng::Ref<eng::Image> flash;  // full screen, hidden between flashes
    eng::Ref<eng::Text> text;

    int Count() const { return count_; }
    void Show();

    void OnPhysicsStep() override;
    void OnUpdate() override;

    static void Describe(eng::ClassInfo<LandingFlash>& c);

private:
    PerfectLanding judge_;
    float flashLeft_ = 0, textLeft_ = 0;
    int count_ = 0;
};

}  // namespace game
