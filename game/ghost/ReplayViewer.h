#pragma once
// Watching a kept run: the level's car drives the run again under the chase camera, with no
// rules in play (its colliders off, its body held, the in-play interface hidden). The viewer
// pauses, plays at 0.25x to 4x and seeks by 5 s; its keys and pad buttons are shown on screen.
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/systems/platform/Translator.h"
#include "game/ghost/GhostFile.h"

namespace eng {
class Text;
}

namespace game {

class ReplayViewer : public eng::Component {
public:
    // The scene builder takes the run it shows from CurrentRun().ghosts.watch.

    static constexpr double kSeekSeconds = 5.0;
    static constexpr float kMinSpeed = 0.25f, kMaxSpeed = 4.0f;
    static constexpr const char* kHints = eng::TrMark(
        "SPACE / A  pause    LEFT / RIGHT, LB / RB  5 s back / on    UP / DOWN  speed    ESC / B  leave");

    GhostRun run;
    eng::Ref<eng::Text> HintText, ClockText;

    void OnStart() override;
    void OnUpdate() override;

    void TogglePause() { paused_ = !paused_; }
    void Seek(double seconds);
    void Faster();
    void Slower();

    double Clock() const { return clock_; }
    float Speed() const { return speed_; }
    bool Paused() const { return paused_; }
    // "12.34 / 26.46   1x" (and "PAUSED" while paused).
    std::string ClockLine() const;

private:
    double clock_ = 0;
    float speed_ = 1;
    bool paused_ = false;
    bool padWas_[5] = {};
    void ReadControls();
    void HideRace();
    void PoseCar();
};

}  // namespace game
