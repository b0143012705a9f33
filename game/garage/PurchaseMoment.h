#pragma once
// PurchaseMoment: a newly bought car's moment in the garage — the car turns once round on the
// platter, a band of light sweeps across the screen, and a chime rings (while "Sound" is 1).
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class AudioSource;
class RectTransform;
}

namespace game {

class PurchaseMoment : public eng::Component {
public:
    static constexpr float kSeconds = 1.4f;  // the spin and the sweep
    static constexpr float kChimeVolume = 0.5f;

    eng::Ref<eng::RectTransform> sweep;  // the band of light, hidden between moments
    eng::Ref<eng::AudioSource> chime;
    float sweepWidth = 2400;             // reference pixels the band travels

    void Play(eng::GameObject* car);
    bool Playing() const { return car_ && t_ < kSeconds; }
    // 0..1 through the moment (1 when none is playing).
    float Progress() const;

    void OnUpdate() override;

    static void Describe(eng::ClassInfo<PurchaseMoment>& c);

private:
    void Pose(float u);
    eng::Ref<eng::GameObject> car_;
    float startYaw_ = 0;
    float t_ = 0;
};

}  // namespace game
