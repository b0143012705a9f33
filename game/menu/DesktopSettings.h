#pragma once
// DesktopSettings: what a PC player sets beyond the phone's switches — full screen (also F11),
// the sound and music levels (0-100 %, scaling the volumes the game sets, on top of the
// "Sound" and "Music" on/off switches), the driving keys (KeyBindings) and the control scheme
// (the vehicle package stores it). Stored under keys of their own; a stored value outside
// its range is replaced by the default with one log line. Lives for the whole run (the first
// copy wins; a later copy destroys its own object).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class DesktopSettings : public eng::Component {
public:
    static constexpr int kDefaultLevel = 100;
    static constexpr int kLevelStep = 10;

    static inline eng::Ref<DesktopSettings> Instance;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The stored level of "desktop_sound_level" or "desktop_music_level" (the default when
    // missing or out of range).
    static int Level(const std::string& key);
    // Moves a level by `delta` within 0-100, stores it and applies it.
    static void StepLevel(const std::string& key, int delta);
    // The 3D view's render scale: 0 automatic, else 50-100 %. A step of +1 moves one rung up the
    // ladder 50, 60, ... 100, automatic; -1 one rung down. The window picks it up next frame.
    static int RenderScale();
    static void StepRenderScale(int rungs);
    static void ToggleFullScreen();
    static bool FullScreen();
    // The stored settings onto the window and the mixer.
    static void Apply();
};

}  // namespace game
