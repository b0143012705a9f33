/*
 * Moves one rim set's wheels along local x, driven by two flags that OnEnable and DisableWheels
 * set to opposite values. OnUpdate reads the flags, advances the slide for the frame and, once the
 * inward slide has ended, switches rim sets on the current car. Which car and which sets are
 * involved comes from CurrentRun().customizingGarage, and the models come from the published
 * carSelection.
 */
#include "game/garage/wheels_animation.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "game/garage/carSelection.h"
#include "game/state/RunState.h"

namespace game {

namespace {
void SlideX(const eng::Ref<eng::GameObject>& wheel, float target, float maxStep) {
    if (!wheel) return;
    eng::Vec3 p = wheel->transform().LocalPosition();
    p.x = eng::math::MoveTowards(p.x, target, maxStep);
    wheel->transform().SetLocalPosition(p);
}
}  // namespace

// Enabling restarts the outward slide and cancels an inward one left over from the last swap.
void wheels_animation::OnEnable() {
    MoveToOrignal = true;
    MoveToTarget = false;
}

void wheels_animation::DisableWheels() {
    // Reparenting comes before the slide because SlideX works in local x, which is now measured
    // from this object.
    for (auto* w : {&FR, &FL, &RR, &RL})
        if (*w) (*w)->transform().SetParent(&transform(), true);
    MoveToOrignal = false;
    MoveToTarget = true;
}

void wheels_animation::OnUpdate() {
    const float dt = eng::Time::DeltaTime();
    if (CurrentRun().customizingGarage.isRotateWheels) {
        // Without a published carSelection the speed is 0 and the wheels stand still.
        const float speed = carSelection::instance ? carSelection::instance->WheelSpeed : 0.0f;
        for (auto* w : {&RL, &RR})
            if (*w) (*w)->transform().Rotate({speed * dt, 0, 0});
    }
    if (MoveToOrignal) {
        // Right wheels go to the stored value and left wheels to its negative: 0.8 puts FR at 0.8
        // and FL at -0.8.
        SlideX(FR, FW_Orignal_X_Pos, kOutSpeed * dt);
        SlideX(RR, RW_Orignal_X_Pos, kOutSpeed * dt);
        SlideX(FL, -FW_Orignal_X_Pos, kOutSpeed * dt);
        SlideX(RL, -RW_Orignal_X_Pos, kOutSpeed * dt);
    }
    if (MoveToTarget) {
        for (auto* w : {&FR, &FL, &RR, &RL}) SlideX(*w, Target_X_Pos, kInSpeed * dt);
        // RR alone signals the end of the slide. The exact comparison relies on MoveTowards
        // landing on the target itself rather than near it.
        if (RR && RR->transform().LocalPosition().x == Target_X_Pos) {
            carSelection* garage = carSelection::instance.Get();
            const int v = CurrentRun().customizingGarage.CurrentVehicle;
            if (garage && v >= 0 && v < int(garage->_PlayerCars.size())) {
                const auto& rims = garage->_PlayerCars[size_t(v)].rims;
                const int shown = CurrentRun().customizingGarage._currentRim,
                          hidden = CurrentRun().customizingGarage.previousRim;
                // Hide first: when the two are the same set it stays shown.
                if (hidden != shown && hidden >= 0 && hidden < int(rims.size()) && rims[size_t(hidden)])
                    rims[size_t(hidden)]->SetActive(false);
                if (shown >= 0 && shown < int(rims.size()) && rims[size_t(shown)]) rims[size_t(shown)]->SetActive(true);
            }
        }
    }
}

void wheels_animation::Describe(eng::ClassInfo<wheels_animation>& c) {
    c.Field("FR", &wheels_animation::FR)
        .Field("FL", &wheels_animation::FL)
        .Field("RR", &wheels_animation::RR)
        .Field("RL", &wheels_animation::RL)
        .Field("FW_Orignal_X_Pos", &wheels_animation::FW_Orignal_X_Pos)
        .Field("RW_Orignal_X_Pos", &wheels_animation::RW_Orignal_X_Pos)
        .Field("Target_X_Pos", &wheels_animation::Target_X_Pos)
        .Field("MoveToOrignal", &wheels_animation::MoveToOrignal)
        .Field("MoveToTarget", &wheels_animation::MoveToTarget)
        .Method("DisableWheels", &wheels_animation::DisableWheels);
}

}  // namespace game
