/*
 * Physics steps pass the car's position to the landmark tracker, and a returned text starts a
 * countdown that the frame updates run down before hiding the label.
 */
#include "game/freedrive/LandmarkCallout.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Text.h"
#include "game/vehicle/StuntCarController.h"

namespace game {

void LandmarkCallout::OnStart() {
    if (text) text->gameObject().SetActive(false);
}

void LandmarkCallout::OnPhysicsStep() {
    StuntCarController* car = StuntCarController::Player();
    if (!car) return;
    eng::Vec3 p = car->transform().Position();
    // Undoes the root's position, though not its rotation: a car at x = 510 with the root at x =
    // 500 is tested at x = 10.
    if (mapRoot) p -= mapRoot->transform().Position();
    const std::string said = landmarks.Step(p);
    if (said.empty()) return;
    last_ = said;
    ++announced_;
    // Set, not added to, so a second landmark during the countdown gets a full 1.5 s.
    show_ = kShowSeconds;
    if (text) {
        text->SetTextId(said);
        text->gameObject().SetActive(true);
    }
}

void LandmarkCallout::OnUpdate() {
    if (show_ <= 0) return;
    show_ -= eng::Time::DeltaTime();
    if (show_ <= 0 && text) text->gameObject().SetActive(false);
}

void LandmarkCallout::Describe(eng::ClassInfo<LandmarkCallout>& c) {
    c.Property("last", [](const LandmarkCallout& l) { return l.Last(); })
        .Property("announced", [](const LandmarkCallout& l) { return l.Announced(); })
        .Property("showing", [](const LandmarkCallout& l) { return l.Showing(); });
}

}  // namespace game
