/*
 * Counts the player's wheels on the ground each physics step and lets the judge decide; a perfect
 * landing starts two timers, which OnUpdate runs down to fade the flash and hide the text.
 */
#include "game/vehicle/LandingFlash.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/physics/WheelCollider.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/Text.h"
#include "game/vehicle/CameraShake.h"
#include "game/vehicle/StuntCarController.h"

namespace game {

void LandingFlash::OnPhysicsStep() {
    StuntCarController* car = StuntCarController::Player();
    // The loop below reads wheels 0 to 3; with fewer, or without a car, the judge is not stepped.
    if (!car || car->wheels.size() < 4) return;
    int down = 0;
    for (int i = 0; i < 4; ++i) down += car->WheelGrounded(i) ? 1 : 0;
    if (judge_.Step(eng::Time::DeltaTime(), down)) Show();
}

void LandingFlash::Show() {
    ++count_;
    // Another landing during a flash starts both timers over from full.
    flashLeft_ = kFlashSeconds;
    textLeft_ = kTextSeconds;
    if (flash) flash->gameObject().SetActive(true);
    if (text) text->gameObject().SetActive(true);
    if (CameraShake* shake = CameraShake::instance.Get()) shake->Kick(kShakeKick);
}

void LandingFlash::OnUpdate() {
    const float dt = eng::Time::DeltaTime();
    if (flashLeft_ > 0) {
        flashLeft_ -= dt;
        if (flash) {
            // Halfway, with 0.175 s left, the alpha is 0.55 * 0.5 = 0.275. The last frame can take
            // the timer below zero, which max holds at 0.
            flash->color.a = kFlashAlpha * std::max(0.0f, flashLeft_ / kFlashSeconds);
            if (flashLeft_ <= 0) flash->gameObject().SetActive(false);
        }
    }
    if (textLeft_ > 0) {
        textLeft_ -= dt;
        if (textLeft_ <= 0 && text) text->gameObject().SetActive(false);
    }
}

void LandingFlash::Describe(eng::ClassInfo<LandingFlash>& c) {
    c.Property("count", [](const LandingFlash& f) { return f.Count(); });
}

}  // namespace game
