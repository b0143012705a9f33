/*
 * Replays a run by placing the player's car from a clock of its own instead of simulating it.
 * OnStart strips the level down to the car and takes it out of physics; after that each OnUpdate
 * reads the controls, advances the clock and poses the car, in that order. The run has to be
 * filled in before OnStart, which already poses the car from it.
 */
#include "game/ghost/ReplayViewer.h"

#include <algorithm>
#include <cstdio>

#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/ui/Text.h"
#include "game/ghost/GhostPlayback.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RankingUI.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

void ReplayViewer::OnStart() {
    GameManager* gm = GameManager::Instance.Get();
    eng::GameObject* player = PlayerCar::Object();
    if (!gm || !player) return;
    // Only the picture: no panel, no clock, nothing the car could set off.
    gm->PanelActivity(LevelPanels::None());
    gm->SetPlayerSounds(false);
    PlayerCar::SetAutoControl(true);
    for (eng::Collider* c : player->GetComponentsInChildren<eng::Collider>(true)) c->SetEnabled(false);
    if (eng::Rigidbody* body = PlayerCar::Body()) {
        // A kinematic body is not moved by forces or gravity, so the car stays where PoseCar puts
        // it between frames.
        body->SetKinematic(true);
        body->SetVelocity(eng::Vec3(0));
        body->SetAngularVelocity(eng::Vec3(0));
    }
    if (HintText) HintText->SetTextId(kHints);
    HideRace();
    PoseCar();
}

// A race's run is watched alone: no grid panel, no intro flight, no computer cars.
void ReplayViewer::HideRace() {
    // No controller means the level is not a race, and there is nothing to hide.
    MultiplayerModeController* race = MultiplayerModeController::Instance.Get();
    if (!race) return;
    for (eng::Ref<eng::GameObject>* o : {&race->selectPlayersPanel, &race->skipCutscenePanel, &race->animationCamera,
                                         &race->decisionPanel})
        if (o->Get()) (*o)->SetActive(false);
    // The intro's camera may just have been switched off above, so the chase camera is turned on
    // to give the picture.
    if (race->chaseCamera) race->chaseCamera->SetActive(true);
    for (auto& car : race->aI_Cars)
        if (car) car->SetActive(false);
    if (eng::GameObject* player = PlayerCar::Object())
        if (auto* ui = player->GetComponent<RankingUI>()) ui->DisableCanvas();
}

void ReplayViewer::Seek(double seconds) { clock_ = std::clamp(clock_ + seconds, 0.0, run.FinishSeconds()); }

// Doubling and halving from 1 gives the steps 0.25, 0.5, 1, 2 and 4, with the limits holding at
// both ends.
void ReplayViewer::Faster() { speed_ = std::min(kMaxSpeed, speed_ * 2); }

void ReplayViewer::Slower() { speed_ = std::max(kMinSpeed, speed_ / 2); }

std::string ReplayViewer::ClockLine() const {
    char speed[16];
    // Slow speeds need their decimals: "%.0f" would print 0.25 as 0, while "%.2g" gives "0.25x".
    // Whole speeds print as "2x".
    std::snprintf(speed, sizeof speed, speed_ < 1 ? "%.2gx" : "%.0fx", double(speed_));
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.2f / %.2f   %s", clock_, run.FinishSeconds(), speed);
    return paused_ ? std::string(buf) + "   " + eng::Tr("PAUSED") : std::string(buf);
}

void ReplayViewer::ReadControls() {
    using eng::GamepadButton;
    using eng::Input;
    using eng::Key;
    // Pad buttons act on the press, as keys do.
    const GamepadButton pads[5] = {GamepadButton::A, GamepadButton::LeftShoulder, GamepadButton::RightShoulder,
                                   GamepadButton::DpadUp, GamepadButton::DpadDown};
    bool pressed[5];
    for (int i = 0; i < 5; ++i) {
        const bool held = Input::GamepadButtonHeld(pads[i]);
        // A press is held now but not on the previous frame, so keeping a button down seeks or
        // changes speed once. padWas_ is updated after this test, or no press would ever register.
        pressed[i] = held && !padWas_[i];
        padWas_[i] = held;
    }
    if (Input::GetKeyDown(Key::Space) || pressed[0]) TogglePause();
    if (Input::GetKeyDown(Key::Left) || pressed[1]) Seek(-kSeekSeconds);
    if (Input::GetKeyDown(Key::Right) || pressed[2]) Seek(kSeekSeconds);
    if (Input::GetKeyDown(Key::Up) || pressed[3]) Faster();
    if (Input::GetKeyDown(Key::Down) || pressed[4]) Slower();
    // B is read as held, without the press test above; the status check keeps a long hold from
    // leaving more than once.
    if (Input::GetKeyDown(Key::Escape) || Input::GamepadButtonHeld(GamepadButton::B))
        if (GameManager* gm = GameManager::Instance.Get(); gm && gm->_GameStatus == CurrentGameStatus::GamePlay) {
            gm->_GameStatus = CurrentGameStatus::Complete;  // leaving: one press is enough
            gm->OnBtn_Home();
        }
}

void ReplayViewer::PoseCar() {
    eng::GameObject* player = PlayerCar::Object();
    if (!player) return;
    // The pose depends on the clock alone, so a seek in either direction needs no replaying of the
    // steps between.
    const GhostSample s = GhostPlayback(run).At(clock_);
    player->transform().SetPositionAndRotation(s.position, s.rotation);
    if (eng::Rigidbody* body = PlayerCar::Body()) body->SetVelocity(eng::Vec3(0));
}

void ReplayViewer::OnUpdate() {
    ReadControls();
    if (!paused_) {
        // Unscaled time keeps playback independent of the game's time scale: a 0.02 s frame at 2x
        // moves the clock by 0.04 s.
        clock_ = std::min(run.FinishSeconds(), clock_ + double(eng::Time::UnscaledDeltaTime()) * speed_);
        // At the finish the picture holds; a seek back plays on.
        if (clock_ >= run.FinishSeconds()) paused_ = true;
    }
    // Runs while paused as well, so a seek made during a pause shows at once.
    PoseCar();
    if (ClockText) ClockText->SetText(ClockLine());
}

}  // namespace game
