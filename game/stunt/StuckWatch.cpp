/*
 * Adds up physics time in separate pinned and tipped timers and, once either reaches its limit,
 * opens a stuck episode held in stuckFor_. The episode ends when a reset runs, when the car has
 * driven on, or when play stops. The button and the automatic recovery share Reset, which tries
 * the road first and the fallback second.
 */
#include "game/stunt/StuckWatch.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "game/stunt/GameManager.h"
#include "game/stunt/RoadReset.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/CarController.h"

namespace game {

void StuckWatch::OnPhysicsStep() {
    GameManager* gm = GameManager::Instance.Get();
    vk::CarController* car = PlayerCar::Vehicle();
    const bool playing = gm && gm->_GameStatus == CurrentGameStatus::GamePlay;
    if (!car || !playing) {
        still_ = tipped_ = lifted_ = 0;
        stuckFor_ = -1;
        return;
    }
    const float dt = eng::Time::DeltaTime();
    // Up().y is the cosine of the tilt, so a car counts as upright up to 60 degrees from vertical.
    const bool upright = car->transform().Up().y > 0.5f;
    const bool slow = car->Speed() < stillKmh;
    // A short lift of the gas while pinned is still being pinned; a longer one is standing.
    lifted_ = car->inputs.gas > 0.1f ? 0 : lifted_ + dt;
    // During a short lift neither branch runs and still_ keeps its value: 1.5 s of gas, a 0.5 s
    // lift and 0.5 s more gas reach the default 2 s.
    if (!slow || lifted_ >= liftSeconds) still_ = 0;
    else if (car->inputs.gas > 0.1f) still_ += dt;
    // On a side or the roof and no longer tumbling or sliding (a flip through the air is a stunt).
    tipped_ = (!upright && car->Speed() < tippedKmh) ? tipped_ + dt : 0;
    // Only a negative stuckFor_ opens an episode, so each episode adds at most one to reveals_.
    if (stuckFor_ < 0 && (still_ >= stillSeconds || tipped_ >= tippedSeconds)) {
        stuckFor_ = 0;
        if (ResetButton && !ResetButton->ActiveSelf()) {
            Show(true);
            ++reveals_;
        }
    } else if (stuckFor_ >= 0) {
        stuckFor_ += dt;
        if (stuckFor_ >= recoverSeconds) {
            ++recoveries_;
            Reset(true);
            return;
        }
    }
    // Driving on again (upright, at speed, for a second) puts the offer away.
    driving_ = (upright && car->Speed() > 15) ? driving_ + dt : 0;
    if (driving_ > 1.0f) {
        stuckFor_ = -1;
        if (shownByWatch_) Show(false);
    }
}

// CarStuck() is read before Reset runs, because Reset sets stuckFor_ back to -1.
void StuckWatch::OnResetPressed() { Reset(CarStuck()); }

void StuckWatch::Reset(bool stuck) {
    if (shownByWatch_) Show(false);
    still_ = tipped_ = 0;
    stuckFor_ = -1;
    GameManager* gm = GameManager::Instance.Get();
    const RoadReset* road = GetComponent<RoadReset>();
    eng::GameObject* player = PlayerCar::Object();
    // When Place fails the car has not moved, so the fallback below still starts from where it
    // stood.
    if (stuck && player && road && road->Place(*player)) return;
    if (fallbackReset) fallbackReset();
    else if (gm) gm->UpdatePlayerPosition();
}

void StuckWatch::Show(bool on) {
    shownByWatch_ = on;
    if (ResetButton) ResetButton->SetActive(on);
}

void StuckWatch::Describe(eng::ClassInfo<StuckWatch>& c) {
    c.Field("stillSeconds", &StuckWatch::stillSeconds);
    c.Field("tippedSeconds", &StuckWatch::tippedSeconds);
    c.Field("recoverSeconds", &StuckWatch::recoverSeconds);
    c.Property("reveals", [](const StuckWatch& w) { return w.Reveals(); });
    c.Property("stuck", [](const StuckWatch& w) { return w.Stuck(); });
    c.Property("recoveries", [](const StuckWatch& w) { return w.Recoveries(); });
    c.Method("OnResetPressed", &StuckWatch::OnResetPressed);
}

}  // namespace game
