#pragma once
// The race's start panel: one row per racer (position, car, driver), the player's first and in the
// player colour, appearing one after another with a click; then the start button.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class RaceStartPanelController : public eng::Component {
public:
    static constexpr float kFirstRowDelay = 0.2f;   // s after the panel opens
    static constexpr float kStartButtonDelay = 1.0f;  // s after the last row

    eng::Ref<eng::GameObject> driverDataParent;
    eng::Ref<eng::GameObject> driverDataTemplate;
    std::vector<eng::Ref<eng::GameObject>> driverDatas;
    std::vector<eng::Ref<eng::GameObject>> objectgenerationTrans;  // row slots, top first
    float animationDelay = 0.5f;
    const eng::AudioClip* clickSound = nullptr;
    eng::Ref<eng::AudioSource> audioSource;
    eng::Ref<eng::GameObject> start;

    void OnStart() override { StartSequence(showRaceRivalsData()); }

    eng::Sequence showRaceRivalsData();
    eng::Sequence startAnimation();

    static void Describe(eng::ClassInfo<RaceStartPanelController>& c);

private:
    class DriverData* AddRow(int slot);
};

}  // namespace game
