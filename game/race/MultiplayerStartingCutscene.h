#pragma once
// The race countdown: four camera stages, three, two, one and go. Each stage's animation ends by
// firing its animation-end relay; the stage's sound plays, and 0.75 s later the next stage's
// camera takes over. 1.5 s after "go" the race starts.
#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class MultiplayerStartingCutscene : public eng::Component {
public:
    static constexpr float kStageGap = 0.75f;  // s from a stage's end to the next stage
    static constexpr float kGoHold = 1.5f;     // s from "go" to the race

    eng::Ref<eng::GameObject> cam3, cam2, cam1, camGO;
    const eng::AudioClip* soundThree = nullptr;
    const eng::AudioClip* soundTwo = nullptr;
    const eng::AudioClip* soundOne = nullptr;
    const eng::AudioClip* soundGo = nullptr;
    eng::Ref<eng::AudioSource> audioSource;

    void OnStart() override;
    void EndAnim3();
    void EndAnim2();
    void EndAnim1();
    void EndAnimGO();
    eng::Sequence EnableCam(eng::Ref<eng::GameObject> Deactivate_Cam, eng::Ref<eng::GameObject> Activate_Cam);
    eng::Sequence OnCutsceneCompleted(eng::Ref<eng::GameObject> go);

    static void Describe(eng::ClassInfo<MultiplayerStartingCutscene>& c);

private:
    void Play(const eng::AudioClip* clip);
};

}  // namespace game
