#pragma once
// The race's result board: every racer with position, driver, car and time. Cars still on the
// track when it opens get invented times 2 to 6 s apart beyond the last real one. The rows appear
// one by one with a click; two seconds after the last, the race ends as won or lost.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class RaceFinishDecision : public eng::Component {
public:
    // Invented gaps between cars that had not arrived, in seconds.
    static constexpr float kMinGap = 2.0f, kMaxGap = 6.0f;

    eng::Ref<eng::GameObject> rankTemplate;
    eng::Ref<eng::GameObject> rankParent;
    std::vector<eng::Ref<eng::GameObject>> rankingRows;
    std::vector<eng::Ref<eng::GameObject>> objectgenerationTrans;  // row slots, top first
    float animationDelay = 0.5f;
    const eng::AudioClip* clickSound = nullptr;
    eng::Ref<eng::AudioSource> audioSource;
    std::vector<eng::Ref<eng::GameObject>> remainingVehicle;
    std::vector<float> remainingRankingTime;

    void Init(int totalCars, const std::vector<eng::Ref<eng::GameObject>>& rankingInfo,
              const std::vector<float>& rankingtime);
    void GetRemainingVehicles(const std::vector<eng::Ref<eng::GameObject>>& rankingInfo);
    void GetRankingTime(const std::vector<float>& rankingtime);
    eng::Sequence startAnimation();
    // A board time: fixed point with four decimals ("63.2500").
    static std::string FormatTime(float seconds);

    static void Describe(eng::ClassInfo<RaceFinishDecision>& c);

private:
    // A row at slot `slot`, or nullptr when the board has no slot that far down.
    class DecisionRankData* AddRow(int slot);
};

}  // namespace game
