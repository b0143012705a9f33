// The control-scheme button and the gas and nitro buttons during long flights.
#include "engine/systems/ui/Image.h"
#include "game/stunt/GameManager.h"
#include "vehiclekit/ControlButton.h"
#include "vehiclekit/ControlSettings.h"
#include "vehiclekit/MobileControls.h"

namespace game {

// Toggles between touch buttons and steering wheel; under another scheme nothing is set.
// SwapSprite reads the scheme again afterwards, so the button's picture follows the setting in
// force, and a scheme without a picture here keeps the last one.
void GameManager::ChangeControl() {
    const int s = vk::ControlSettings::Scheme();
    if (s == vk::ControlSettings::kTouchButtons) vk::ControlSettings::SetScheme(vk::ControlSettings::kSteeringWheel);
    else if (s == vk::ControlSettings::kSteeringWheel) vk::ControlSettings::SetScheme(vk::ControlSettings::kTouchButtons);
    SwapSprite();
}

void GameManager::SwapSprite() {
    if (!ChngCtrlButton) return;
    const int s = vk::ControlSettings::Scheme();
    if (s == vk::ControlSettings::kTouchButtons) ChngCtrlButton->sprite = ButtonSprite;
    else if (s == vk::ControlSettings::kSteeringWheel) ChngCtrlButton->sprite = SteeringSprite;
}

// The argument reaches both buttons unchanged: true makes gas and nitro respond, false stops them.
void GameManager::playerInAir(bool inAir) {
    if (!mobileButtons) return;
    if (mobileButtons->gasButton) mobileButtons->gasButton->SetResponds(inAir);
    if (mobileButtons->nitroButton) mobileButtons->nitroButton->SetResponds(inAir);
}

}  // namespace game
