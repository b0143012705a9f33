#pragma once
// The level-start camera of one intro cutscene. While the intro runs it drives the cutscene's own
// chase camera (`animationCamera`): the intro's animation calls the four scripted steps
// (ChangeIndex0-3), each setting new distance, height and side-angle targets that the camera
// eases toward every frame. Reset ends the cutscene: the targets go back to the driving view, the
// car is released, and the hand-over (EnableDisablePanel) gives the view to the player's chase
// camera and, after `animEndDelay` s of real time, shows the driving interface.
#include <vector>

#include "engine/scene/Component.h"
#include "game/camera/CamADH.h"

namespace eng {
class AudioSource;
}
namespace vk {
class ChaseCamera;
}

namespace game {

class changeCamAngleDis : public eng::Component {
public:
    // The driving view Reset eases back to, and the tilt of a top-down intro.
    static constexpr float kDriveDistance = 6, kDriveHeight = 3, kDriveSpeed = 2;
    static constexpr float kTPSPitch = -15;   // degrees
    static constexpr float kLongEndDelay = 2;  // s: the "05" intro holds its last view this long
    static constexpr float kSilenceAfter = 3;  // s after the hand-over: easing, waves, drones stop
    static constexpr size_t kMaxSilencedDrones = 4;
    static constexpr float kLandingWait = 1.5f;  // s: the longest the car may take to land
    static constexpr float kLandedSpeed = 0.1f;  // m/s: vertical speed of a car at rest
    static constexpr float kStillFor = 0.2f;     // s at that speed before it counts as landed

    bool isKinimatic = true;  // hold the player's car still while the intro runs
    bool isTPSPitch = false;  // the cutscene camera looks 15 degrees further down
    std::vector<CamADH> _camADH = std::vector<CamADH>(4);
    float distance = 0, angle = 0, height = 0, speed = 0, pitch = 0;
    eng::Ref<vk::ChaseCamera> animationCamera;
    eng::Ref<vk::ChaseCamera> chaseCamera;
    bool isStop = false;
    float animEndDelay = 1;  // real seconds from the hand-over to the driving interface
    eng::Ref<eng::GameObject> waterWaves;
    std::vector<eng::Ref<eng::AudioSource>> drons;
    eng::Ref<eng::GameObject> skipCutscenePanel;
    eng::Ref<eng::GameObject> cameraFadePanel;
    bool iscutsceneSkip = false;

    void OnStart() override;
    void OnUpdate() override;

    void ChangeIndex0() { ChangeIndex(0); }
    void ChangeIndex1() { ChangeIndex(1); }
    void ChangeIndex2() { ChangeIndex(2); }
    void ChangeIndex3() { ChangeIndex(3); }
    void ChangeIndex(int k);
    void Reset();
    void DisableCutsceneObject();
    void EnableDisablePanel();

    // The player's chase camera has taken over (by the hand-over or a cut-short intro).
    bool HandedOver() const { return handedOver_; }

    static void Describe(eng::ClassInfo<changeCamAngleDis>& c);

private:
    void HandCameraToPlayer();
    eng::Sequence After(float seconds, int what);
    eng::Sequence HoldOnceLanded();
    bool handedOver_ = false;
    bool released_ = false;  // Reset or a cut-short end has let the car go
};

}  // namespace game
