#include "game/menu/DesktopSettings.h"

#include "vehiclekit/ControlSettings.h"

#include <algorithm>

#include "engine/scene/Published.h"
#include "engine/systems/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/storage/Prefs.h"
#include "game/menu/KeyBindings.h"
#include "game/state/SaveKeys.h"

namespace game {

void DesktopSettings::OnCreate() {
    if (!eng::KeepFirstCopy(Instance, this)) return;
    Apply();
}

void DesktopSettings::OnDestroy() {
    eng::Unpublish(Instance, this);
}

void DesktopSettings::OnUpdate() {
    if (eng::Input::GetKeyDown(eng::Key::F11)) ToggleFullScreen();
}

namespace {
// The settings' rungs of the render scale, lowest first; 0 (automatic) at the top.
constexpr int kScaleRungs[] = {50, 60, 70, 80, 90, 100, 0};
}  // namespace

int DesktopSettings::RenderScale() {
    int v = eng::Prefs::GetInt(SaveKeys::RenderScale, 0);
    // An out-of-range value reads as automatic, but the stored number is left as it is.
    return v >= 50 && v <= 100 ? v : 0;
}

// Works on ladder positions, not percentages: a stored 75 counts as 80, so +1 gives 90 and -1
// gives 70. From automatic, the top rung, +1 changes nothing.
void DesktopSettings::StepRenderScale(int rungs) {
    constexpr int count = int(sizeof kScaleRungs / sizeof kScaleRungs[0]);
    int now = RenderScale(), at = count - 1;
    // The rung at or just above the stored value (a value between rungs counts as the next one up).
    if (now != 0)
        for (int i = 0; i < count - 1; ++i)
            if (kScaleRungs[i] >= now) {
                at = i;
                break;
            }
    at = std::clamp(at + rungs, 0, count - 1);
    eng::Prefs::SetInt(SaveKeys::RenderScale, kScaleRungs[at]);
}

int DesktopSettings::Level(const std::string& key) {
    if (!eng::Prefs::HasKey(key)) return kDefaultLevel;
    const int v = eng::Prefs::GetInt(key);
    if (v >= 0 && v <= 100) return v;
    eng::Log::Warning("\"", key, "\" holds ", v, ", not a level from 0 to 100: using ", kDefaultLevel);
    // Overwriting the bad value keeps the warning from repeating on the next read.
    eng::Prefs::SetInt(key, kDefaultLevel);
    return kDefaultLevel;
}

void DesktopSettings::StepLevel(const std::string& key, int delta) {
    eng::Prefs::SetInt(key, std::clamp(Level(key) + delta, 0, 100));
    Apply();
}

bool DesktopSettings::FullScreen() { return eng::Screen::FullScreen(); }

void DesktopSettings::ToggleFullScreen() {
    eng::Screen::SetFullScreen(!eng::Screen::FullScreen());
    // Reads the state back after the switch, so the save holds what the screen reports rather than
    // what was requested.
    eng::Prefs::SetInt(SaveKeys::DesktopFullScreen, eng::Screen::FullScreen() ? 1 : 0);
}

void DesktopSettings::Apply() {
    // A stored full screen applies at start; --fullscreen on the command line wins over a
    // stored window.
    if (eng::Prefs::HasKey(SaveKeys::DesktopFullScreen) && eng::Prefs::GetInt(SaveKeys::DesktopFullScreen) == 1)
        eng::Screen::SetFullScreen(true);
    auto& mixer = eng::AudioMixer::Instance();
    mixer.SetBusVolume(eng::kEffectsBus, float(Level(SaveKeys::DesktopSoundLevel)) / 100.0f);
    mixer.SetBusVolume(eng::kMusicBus, float(Level(SaveKeys::DesktopMusicLevel)) / 100.0f);
    KeyBindings::Apply();
    vk::ControlSettings::Load();  // the touch buttons or the wheel, as last chosen
}

}  // namespace game
