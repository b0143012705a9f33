/*
 * Flies its own transform to a point behind the player's car, then calls StartCountdown. Enabling
 * it again restarts the flight from wherever it stands; finished keeps the timer and the skip from
 * both ending the same flight.
 */
#include "game/race/RaceIntroFlight.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "game/race/MultiplayerModeController.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

void RaceIntroFlight::OnEnable() {
    from_ = transform().Position();
    t_ = 0;
    finished = false;
}

void RaceIntroFlight::OnUpdate() {
    if (finished) return;
    eng::GameObject* car = PlayerCar::Object();
    t_ += eng::Time::DeltaTime();
    // A duration of zero or less ends the flight on the first update and avoids the division.
    const float k = duration > 0 ? eng::math::Clamp01(t_ / duration) : 1.0f;
    if (car) {
        const eng::Transform& c = car->transform();
        // Worked out anew each frame, so the end point follows the car if it moves or turns.
        const eng::Vec3 to = c.Position() + c.Rotation() * endOffset;
        // A quarter of the time covers about 0.16 of the way, half the time exactly half.
        const float ease = k * k * (3 - 2 * k);  // slow out of the start, slow into the grid
        transform().SetPosition(eng::math::Lerp(from_, to, ease));
        transform().LookAt(c.Position() + eng::Vec3(0, 1, 0));
    }
    if (k >= 1) End();
}

void RaceIntroFlight::SkipCutscene() {
    if (!finished) End();
}

void RaceIntroFlight::End() {
    finished = true;
    if (MultiplayerModeController* mmc = MultiplayerModeController::Instance.Get()) mmc->StartCountdown();
}

void RaceIntroFlight::Describe(eng::ClassInfo<RaceIntroFlight>& c) {
    c.Field("duration", &RaceIntroFlight::duration);
    c.Field("finished", &RaceIntroFlight::finished);
    c.Method("SkipCutscene", &RaceIntroFlight::SkipCutscene);
}

}  // namespace game
