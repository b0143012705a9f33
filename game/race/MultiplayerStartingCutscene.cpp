/*
 * Runs the countdown as a chain driven by animation ends. OnStart links each stage camera's relay
 * to its EndAnim method and switches on the first camera; each EndAnim method plays its sound and
 * starts a sequence that swaps to the next camera. The last stage hands over to the race
 * controller, which starts the race.
 */
#include "game/race/MultiplayerStartingCutscene.h"

#include "engine/systems/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/race/MultiplayerModeController.h"
#include "game/state/AnimEventsDetector.h"

namespace game {

void MultiplayerStartingCutscene::OnStart() {
    audioSource = GetComponent<eng::AudioSource>();
    const std::pair<eng::GameObject*, void (MultiplayerStartingCutscene::*)()> stages[] = {
        {cam3.Get(), &MultiplayerStartingCutscene::EndAnim3},
        {cam2.Get(), &MultiplayerStartingCutscene::EndAnim2},
        {cam1.Get(), &MultiplayerStartingCutscene::EndAnim1},
        {camGO.Get(), &MultiplayerStartingCutscene::EndAnimGO}};
    // The relay keeps this callback after OnStart returns, so the method pointer is copied out of
    // the local table. It also holds a plain this, so the component must outlive the relay's use
    // of it.
    for (auto& [cam, end] : stages)
        if (cam)
            if (auto* relay = cam->GetComponent<AnimEventsDetector>()) relay->Init([this, end = end] { (this->*end)(); });
    // Switched on last, so its relay is already linked when its animation ends.
    if (cam3) cam3->SetActive(true);
}

void MultiplayerStartingCutscene::Play(const eng::AudioClip* clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void MultiplayerStartingCutscene::EndAnim3() {
    Play(soundThree);
    StartSequence(EnableCam(cam3, cam2));
}

void MultiplayerStartingCutscene::EndAnim2() {
    Play(soundTwo);
    StartSequence(EnableCam(cam2, cam1));
}

void MultiplayerStartingCutscene::EndAnim1() {
    Play(soundOne);
    StartSequence(EnableCam(cam1, camGO));
}

void MultiplayerStartingCutscene::EndAnimGO() {
    Play(soundGo);
    StartSequence(OnCutsceneCompleted(camGO));
}

// The references are taken by value because the coroutine uses them after the wait, when the
// caller's arguments may be gone.
eng::Sequence MultiplayerStartingCutscene::EnableCam(eng::Ref<eng::GameObject> Deactivate_Cam,
                                                     eng::Ref<eng::GameObject> Activate_Cam) {
    co_await eng::Wait(kStageGap);
    // Off before on, so the two stage cameras are not active together.
    if (Deactivate_Cam) Deactivate_Cam->SetActive(false);
    if (Activate_Cam) Activate_Cam->SetActive(true);
}

eng::Sequence MultiplayerStartingCutscene::OnCutsceneCompleted(eng::Ref<eng::GameObject> go) {
    co_await eng::Wait(kGoHold);
    if (go) go->SetActive(false);
    if (MultiplayerModeController* mmc = MultiplayerModeController::Instance.Get()) mmc->OnCutsceneCompleted();
}

void MultiplayerStartingCutscene::Describe(eng::ClassInfo<MultiplayerStartingCutscene>& c) {
    c.Method("EndAnim3", &MultiplayerStartingCutscene::EndAnim3);
    c.Method("EndAnim2", &MultiplayerStartingCutscene::EndAnim2);
    c.Method("EndAnim1", &MultiplayerStartingCutscene::EndAnim1);
    c.Method("EndAnimGO", &MultiplayerStartingCutscene::EndAnimGO);
}

}  // namespace game
