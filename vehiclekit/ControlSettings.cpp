/*
 * Keeps one shared scheme number, stored unchecked, which MobileControls polls to pick its layout.
 */
#include "vehiclekit/ControlSettings.h"

namespace vk {

int ControlSettings::scheme_ = ControlSettings::kTouchButtons;

int ControlSettings::Scheme() { return scheme_; }
void ControlSettings::SetScheme(int scheme) { scheme_ = scheme; }
void ControlSettings::Reset() { scheme_ = kTouchButtons; }

}  // namespace vk
