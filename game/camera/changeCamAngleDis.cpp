#include "game/camera/changeCamAngleDis.h"

#include <cmath>

#include "engine/scene/FieldCodec.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/runtime/Time.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/camera/start_Ani.h"
#include "game/state/ActionTimer.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"

namespace game {

namespace math = eng::math;

namespace {
// The engine's name for a newly made empty object: a controller on such a helper object hides
// its parent, the intro itself, rather than only the helper.
constexpr const char* kDefaultObjectName = "GameObject";

void HoldPlayerCar(bool held) {
    if (eng::Rigidbody* body = PlayerCar::Body()) body->SetKinematic(held);
}

void ShowOnlyGamePlayPanel() {
    if (GameManager* gm = GameManager::Instance.Get()) gm->PanelActivity(LevelPanels::Only(LevelPanel::GamePlay));
}
}  // namespace

void changeCamAngleDis::OnStart() {
    isStop = false;
    // The level puts the car a little above the road; it is held once it stands on it, so the
    // intro never shows it hanging in the air (a car that has not landed in time is held anyway).
    if (isKinimatic) StartSequence(HoldOnceLanded());
    else HoldPlayerCar(false);
    if (animationCamera) {
        animationCamera->pitch = isTPSPitch ? kTPSPitch : 0.0f;
        if (!animationCamera->Target()) animationCamera->SetTarget(PlayerCar::Vehicle());
    }
    if (isTPSPitch) pitch = kTPSPitch;
    // The player's view and the driving interface wait for the hand-over.
    if (chaseCamera) chaseCamera->gameObject().SetActive(false);
    if (GameManager* gm = GameManager::Instance.Get()) gm->PanelActivity(LevelPanels::None());
    if (skipCutscenePanel) skipCutscenePanel->SetActive(true);
}

void changeCamAngleDis::OnUpdate() {
    if (isStop || !animationCamera) return;
    const float f = eng::Time::DeltaTime() * speed;
    vk::ChaseCamera& cam = *animationCamera;
    cam.distance = math::Lerp(cam.distance, distance, f);
    cam.sideAngle = math::LerpAngle(cam.sideAngle, angle, f);
    cam.height = math::Lerp(cam.height, height, f);
    cam.pitch = math::Lerp(cam.pitch, pitch, f);
}

void changeCamAngleDis::ChangeIndex(int k) {
    if (k < 0 || k >= int(_camADH.size()) || !animationCamera) return;
    const CamADH& step = _camADH[size_t(k)];
    // From where the camera is now, not from where it was heading.
    distance = animationCamera->distance + step.distance;
    height = animationCamera->height + step.height;
    angle = step.angle;
    speed = step.Speed;
}

void changeCamAngleDis::Reset() {
    distance = kDriveDistance;
    angle = 0;
    height = kDriveHeight;
    speed = kDriveSpeed;
    if (isTPSPitch) pitch = 0;
    released_ = true;
    HoldPlayerCar(false);
    const bool longEnd = gameObject().Name() == "05" && !iscutsceneSkip;
    Invoke("EnableDisablePanel", longEnd ? kLongEndDelay : 0.0f);
}

void changeCamAngleDis::HandCameraToPlayer() {
    if (skipCutscenePanel) skipCutscenePanel->SetActive(false);
    if (animationCamera) animationCamera->gameObject().SetActive(false);
    if (chaseCamera) {
        chaseCamera->gameObject().SetActive(true);
        if (vk::CarController* car = PlayerCar::Vehicle()) chaseCamera->SetTarget(car);
    }
    handedOver_ = true;
    if (start_Ani* intro = start_Ani::instance.Get(); intro && intro->handedOver) intro->handedOver();
}

void changeCamAngleDis::EnableDisablePanel() {
    if (cameraFadePanel) cameraFadePanel->SetActive(true);
    HandCameraToPlayer();
    // A scene that takes the hand-over itself (a race runs its countdown first) shows the
    // driving interface when it is ready.
    const start_Ani* intro = start_Ani::instance.Get();
    const bool sceneShowsInterface = intro && intro->handedOver;
    if (iscutsceneSkip) {
        if (!sceneShowsInterface) ShowOnlyGamePlayPanel();
        return;
    }
    if (!sceneShowsInterface) ActionTimer::AfterWait(this, ShowOnlyGamePlayPanel, animEndDelay, true);
    StartSequence(After(kSilenceAfter, 0));
    StartSequence(After(kSilenceAfter, 1));
    StartSequence(After(kSilenceAfter, 2));
}

eng::Sequence changeCamAngleDis::HoldOnceLanded() {
    // Landed: on its wheels and still for a moment, past the bounce of the landing.
    const double until = eng::Time::Now() + kLandingWait;
    float still = 0;
    while (eng::Time::Now() < until && still < kStillFor) {
        co_await eng::NextFrame();
        vk::CarController* car = PlayerCar::Vehicle();
        if (!car) break;
        const bool resting = car->AnyWheelGrounded() && std::fabs(car->Velocity().y) < kLandedSpeed;
        still = resting ? still + eng::Time::DeltaTime() : 0.0f;
    }
    if (!released_) HoldPlayerCar(true);
}

eng::Sequence changeCamAngleDis::After(float seconds, int what) {
    co_await eng::Wait(seconds);
    switch (what) {
        case 0: isStop = true; break;
        case 1: if (waterWaves) waterWaves->SetActive(false); break;
        default:
            // A longer list than this is left playing.
            if (drons.size() <= kMaxSilencedDrones)
                for (auto& d : drons)
                    if (d) d->SetEnabled(false);
    }
}

void changeCamAngleDis::DisableCutsceneObject() {
    // Cut short before its own hand-over (a revive during the flight): the player must not be
    // left without a camera or with a car held in the air.
    if (!handedOver_) {
        released_ = true;
        HoldPlayerCar(false);
        HandCameraToPlayer();
    }
    eng::GameObject& own = gameObject();
    if (own.Name() == kDefaultObjectName && own.transform().Parent()) own.transform().Parent()->gameObject().SetActive(false);
    else own.SetActive(false);
    if (start_Ani* intro = start_Ani::instance.Get()) intro->isCutscenesComplete = true;
}

void changeCamAngleDis::Describe(eng::ClassInfo<changeCamAngleDis>& c) {
    c.Field("isKinimatic", &changeCamAngleDis::isKinimatic)
        .Field("isTPSPitch", &changeCamAngleDis::isTPSPitch)
        .Field("distance", &changeCamAngleDis::distance)
        .Field("angle", &changeCamAngleDis::angle)
        .Field("height", &changeCamAngleDis::height)
        .Field("speed", &changeCamAngleDis::speed)
        .Field("pitch", &changeCamAngleDis::pitch)
        .Field("isStop", &changeCamAngleDis::isStop)
        .Field("animEndDelay", &changeCamAngleDis::animEndDelay)
        .Field("iscutsceneSkip", &changeCamAngleDis::iscutsceneSkip);
    c.Property("handedOver", [](const changeCamAngleDis& d) { return d.HandedOver(); });
    c.Method("ChangeIndex0", &changeCamAngleDis::ChangeIndex0)
        .Method("ChangeIndex1", &changeCamAngleDis::ChangeIndex1)
        .Method("ChangeIndex2", &changeCamAngleDis::ChangeIndex2)
        .Method("ChangeIndex3", &changeCamAngleDis::ChangeIndex3)
        .Method("Reset", &changeCamAngleDis::Reset)
        .Method("DisableCutsceneObject", &changeCamAngleDis::DisableCutsceneObject)
        .Method("EnableDisablePanel", &changeCamAngleDis::EnableDisablePanel);
}

}  // namespace game
