/*
 * Chooses one intro at scene creation and later ends it, by the skip button or on the level's
 * request. The index drawn in OnCreate selects both the object to show and, through Picked, the
 * camera controller that carries out the hand-over, so the two lists must keep the same order.
 */
#include "game/camera/start_Ani.h"

#include "engine/scene/Published.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Rigidbody.h"
#include "game/ads/adsManager.h"
#include "game/camera/changeCamAngleDis.h"
#include "game/audio/sound.h"
#include "game/state/RunState.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

void start_Ani::OnCreate() {
    // Leaves before publishing, so in this mode instance and Current are not set from here.
    if (CurrentRun().menu.CurrentMode == 3) return;  // free drive has no intro
    if (!instance) instance = this;
    if (!Current) Current = this;
    if (StartAni.empty()) {
        eng::Log::Warning("start_Ani: the scene lists no intro cutscenes");
        return;
    }
    randomNum = eng::Random::Range(0, int(StartAni.size()));
    // An out-of-range pick, including the default -1, keeps the random draw.
    if (pick >= 0 && pick < int(StartAni.size())) randomNum = pick;
    if (StartAni[size_t(randomNum)]) StartAni[size_t(randomNum)]->SetActive(true);
    if (adsManager::Instance) adsManager::Instance->LogEvent("start_animation_" + std::to_string(randomNum));
}

void start_Ani::OnDestroy() {
    eng::Unpublish(instance, this);
    eng::Unpublish<IntroCutscene>(Current, this);
}

changeCamAngleDis* start_Ani::Picked() const {
    if (randomNum < 0 || randomNum >= int(changeCameraAngleObject.size())) return nullptr;
    return changeCameraAngleObject[size_t(randomNum)].Get();
}

bool start_Ani::IntroRunning() const {
    const changeCamAngleDis* cam = Picked();
    // Either sign ends the intro: the camera hand-over, or the completion flag that
    // DisableCutsceneObject sets.
    return cam && !cam->HandedOver() && !isCutscenesComplete;
}

void start_Ani::OnSkipButton() {
    sound::PlayNext();
    if (skipCutscenePos) {
        if (eng::GameObject* car = PlayerCar::Object()) {
            // Detached first so that no parent moves the car after it is placed; the speeds are
            // then zeroed so it does not carry its motion into the new spot.
            car->transform().SetParent(nullptr);
            car->transform().SetPositionAndRotation(skipCutscenePos->transform().Position(),
                                                    skipCutscenePos->transform().Rotation());
            if (eng::Rigidbody* body = PlayerCar::Body()) {
                body->SetVelocity(eng::Vec3(0));
                body->SetAngularVelocity(eng::Vec3(0));
            }
        }
    }
    if (changeCamAngleDis* cam = Picked()) {
        // Set before Reset, which reads it to drop the long end delay of intro "05".
        cam->iscutsceneSkip = true;
        cam->Reset();
        cam->DisableCutsceneObject();
    }
}

void start_Ani::DisableCutscene() {
    changeCamAngleDis* cam = Picked();
    // A skipped intro has already been ended, so a later call changes nothing.
    if (!cam || cam->iscutsceneSkip) return;
    // Intro "06" ends through the skip path, which also moves the car to skipCutscenePos; the
    // others leave the car where it is.
    if (cam->gameObject().Name() == "06") OnSkipButton();
    else cam->DisableCutsceneObject();
}

void start_Ani::HideIntros() {
    for (auto& o : StartAni)
        if (o) o->SetActive(false);
}

void start_Ani::Describe(eng::ClassInfo<start_Ani>& c) {
    c.Field("randomNum", &start_Ani::randomNum)
        .Field("isCutscenesComplete", &start_Ani::isCutscenesComplete)
        .Field("skipCutscenePos", &start_Ani::skipCutscenePos);
    c.Method("OnSkipButton", &start_Ani::OnSkipButton).Method("DisableCutscene", &start_Ani::DisableCutscene);
}

}  // namespace game
