/*
 * Merges the on-screen buttons and wheel into one DriveInputs per update, after switching layouts
 * if the chosen scheme has changed. Enabled instances add themselves to a shared registry, which
 * Active searches from the newest end. Disabling removes the instance and puts its values back to
 * their defaults, so no pedal stays pressed.
 */
#include "vehiclekit/MobileControls.h"

#include <vector>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "vehiclekit/ControlButton.h"
#include "vehiclekit/ControlSettings.h"
#include "vehiclekit/SteeringWheel.h"

namespace vk {

namespace {
std::vector<eng::Ref<MobileControls>>& Registry() {
    static std::vector<eng::Ref<MobileControls>> v;
    return v;
}
float ValueOf(const eng::Ref<ControlButton>& b) {
    // An unset or inactive button reads as released, so a layout may leave buttons out.
    return b && b->IsActiveAndEnabled() ? b->Value() : 0.0f;
}
}  // namespace

MobileControls* MobileControls::Active() {
    auto& v = Registry();
    // Dead references go first, because the loop below dereferences every entry.
    std::erase_if(v, [](auto& r) { return !r || r->IsDestroyed(); });
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if ((*it)->IsActiveAndEnabled()) return it->Get();
    return nullptr;
}

void MobileControls::OnEnable() {
    Registry().emplace_back(this);
    ApplyScheme();
}

void MobileControls::OnDisable() {
    std::erase_if(Registry(), [this](auto& r) { return !r || r.Get() == this; });
    values_ = DriveInputs{};
}

void MobileControls::ApplyScheme() {
    const int scheme = ControlSettings::Scheme();
    // Remembered so that OnUpdate reapplies the layout only when the scheme differs; the initial
    // -1 matches neither layout.
    shownScheme_ = scheme;
    if (buttonsLayout) buttonsLayout->SetActive(scheme == ControlSettings::kTouchButtons);
    if (wheelLayout) wheelLayout->SetActive(scheme == ControlSettings::kSteeringWheel);
}

void MobileControls::OnUpdate() {
    if (shownScheme_ != ControlSettings::Scheme()) ApplyScheme();
    Gather();
}

void MobileControls::Gather() {
    DriveInputs v;
    v.gas = ValueOf(gasButton);
    v.brake = ValueOf(brakeButton);
    v.handbrake = ValueOf(handbrakeButton);
    // Holding both arrows cancels out: 1 - 1 = 0.
    float steer = ValueOf(rightButton) - ValueOf(leftButton);
    // The arrow buttons are on or off; a wheel being turned is analogue.
    v.steerIsDigital = true;
    // A turned wheel adds to the arrows and makes the result analogue: -0.4 with the right arrow
    // held gives 0.6.
    if (steeringWheel && steeringWheel->IsActiveAndEnabled() && steeringWheel->Value() != 0) {
        steer += steeringWheel->Value();
        v.steerIsDigital = false;
    }
    v.steer = std::max(-1.0f, std::min(1.0f, steer));
    const float nitroValue = std::max(ValueOf(nitroButton), ValueOf(wheelNitroButton));
    // A held button gives 1 * 2.5 = 2.5; with none held, 0 is raised to 1, which means no boost.
    v.boost = std::max(1.0f, std::min(2.5f, nitroValue * 2.5f));
    values_ = v;
}

void MobileControls::Describe(eng::ClassInfo<MobileControls>& c) {
    c.Property("gas", [](const MobileControls& m) { return m.Values().gas; });
    c.Property("brake", [](const MobileControls& m) { return m.Values().brake; });
    c.Property("steer", [](const MobileControls& m) { return m.Values().steer; });
    c.Property("boost", [](const MobileControls& m) { return m.Values().boost; });
    c.Property("handbrake", [](const MobileControls& m) { return m.Values().handbrake; });
}

}  // namespace vk
