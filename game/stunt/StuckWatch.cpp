#include "game/stunt/StuckWatch.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "game/stunt/GameManager.h"
#include "vehiclekit/CarController.h"

namespace game {

void StuckWatch::OnUpdate() {
    GameManager* gm = GameManager::Instance.Get();
    vk::CarController* car = gm ? gm->PlayerVehicle() : nullptr;
    const bool playing = gm && gm->_GameStatus == CurrentGameStatus::GamePlay;
    if (!car || !playing) {
        still_ = tipped_ = 0;
        return;
    }
    const float dt = eng::Time::DeltaTime();
    const bool upright = car->transform().Up().y > 0.5f;
    const bool slow = car->Speed() < stillKmh;
    still_ = (slow && car->inputs.gas > 0.1f) ? still_ + dt : 0;
    // On a side or the roof and no longer tumbling or sliding (a flip through the air is a stunt).
    tipped_ = (!upright && car->Speed() < tippedKmh) ? tipped_ + dt : 0;
    if (!shownByWatch_ && (still_ >= stillSeconds || tipped_ >= tippedSeconds)) {
        if (ResetButton && !ResetButton->ActiveSelf()) {
            Show(true);
            ++reveals_;
        }
        still_ = tipped_ = 0;
    }
    // Driving on again (upright, at speed, for a second) puts the offer away.
    driving_ = (upright && car->Speed() > 15) ? driving_ + dt : 0;
    if (shownByWatch_ && driving_ > 1.0f) Show(false);
}

void StuckWatch::OnResetPressed() {
    if (shownByWatch_) Show(false);
    still_ = tipped_ = 0;
}

void StuckWatch::Show(bool on) {
    shownByWatch_ = on;
    if (ResetButton) ResetButton->SetActive(on);
}

void StuckWatch::Describe(eng::ClassInfo<StuckWatch>& c) {
    c.Field("stillSeconds", &StuckWatch::stillSeconds);
    c.Field("tippedSeconds", &StuckWatch::tippedSeconds);
    c.Property("reveals", [](const StuckWatch& w) { return w.Reveals(); });
    c.Property("stuck", [](const StuckWatch& w) { return w.Stuck(); });
    c.Method("OnResetPressed", &StuckWatch::OnResetPressed);
}

}  // namespace game
