/*
 * Runs a short timed animation on one car. Play records the car, its starting yaw and a zero
 * clock; OnUpdate then advances the clock by unscaled time until it reaches kSeconds. Pose turns
 * the clock's 0..1 fraction into a yaw and a light-band position, so jumping straight to 1 gives
 * the end state.
 */
#include "game/garage/PurchaseMoment.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/state/SaveKeys.h"

namespace game {

namespace {
// Fast out of the start, settling softly at the end.
float EaseOut(float u) { return 1 - (1 - u) * (1 - u) * (1 - u); }
}  // namespace

void PurchaseMoment::Play(eng::GameObject* car) {
    // Otherwise a second Play in mid-spin would leave the first car partly turned, or take that
    // partial angle as the new start.
    if (car_ && t_ < kSeconds) Pose(1);  // a moment still running ends where it would have
    car_ = car;
    t_ = 0;
    startYaw_ = car ? car->transform().LocalEulerAngles().y : 0;
    if (sweep) sweep->gameObject().SetActive(true);
    if (chime && eng::Prefs::GetInt(SaveKeys::Sound) == 1) {
        chime->volume = kChimeVolume;
        chime->PlayOneShot(eng::AudioLibrary::Get("purchase"));
    }
    Pose(0);
}

float PurchaseMoment::Progress() const { return car_ ? std::min(1.0f, t_ / kSeconds) : 1.0f; }

void PurchaseMoment::Pose(float u) {
    if (car_) {
        eng::Vec3 e = car_->transform().LocalEulerAngles();
        // At half time EaseOut(0.5) is 1 - 0.125 = 0.875, so the car has already turned 315
        // degrees; at 1 it is back at its first heading.
        e.y = startYaw_ + 360.0f * EaseOut(u);
        car_->transform().SetLocalEulerAngles(e);
    }
    if (sweep) {
        // A width of 2400 takes the band from -1200 to 1200.
        sweep->anchoredPosition.x = (u - 0.5f) * sweepWidth;
        if (u >= 1) sweep->gameObject().SetActive(false);
    }
}

void PurchaseMoment::OnUpdate() {
    if (!car_ || t_ >= kSeconds) return;
    // Unscaled: the garage's moment runs whatever the game's time scale.
    t_ = std::min(kSeconds, t_ + eng::Time::UnscaledDeltaTime());
    Pose(t_ / kSeconds);
}

void PurchaseMoment::Describe(eng::ClassInfo<PurchaseMoment>& c) {
    c.Property("playing", [](const PurchaseMoment& m) { return m.Playing(); })
        .Property("progress", [](const PurchaseMoment& m) { return m.Progress(); });
}

}  // namespace game
