/*
 * Holds the chosen control scheme in one static value, touch buttons until SetScheme or Load
 * changes it, and mirrors the two real schemes to Prefs.
 */
#include "vehiclekit/ControlSettings.h"

#include "engine/base/Log.h"
#include "engine/systems/storage/Prefs.h"

namespace vk {

int ControlSettings::scheme_ = ControlSettings::kTouchButtons;

int ControlSettings::Scheme() { return scheme_; }

void ControlSettings::SetScheme(int scheme) {
    scheme_ = scheme;
    // Any other value, such as 1, applies to this run only and leaves the stored choice untouched.
    if (scheme == kTouchButtons || scheme == kSteeringWheel) eng::Prefs::SetInt(kStoreKey, scheme);
}

void ControlSettings::Load() {
    if (!eng::Prefs::HasKey(kStoreKey)) return;
    const int stored = eng::Prefs::GetInt(kStoreKey);
    if (stored == kTouchButtons || stored == kSteeringWheel) {
        scheme_ = stored;
        return;
    }
    eng::Log::Warning("\"", kStoreKey, "\" holds ", stored, ", not a control scheme (0 buttons, 2 wheel): the touch buttons are used");
    scheme_ = kTouchButtons;
    // Replacing the bad value keeps the warning from repeating at the next Load.
    eng::Prefs::SetInt(kStoreKey, kTouchButtons);
}

void ControlSettings::Reset() { scheme_ = kTouchButtons; }

}  // namespace vk
