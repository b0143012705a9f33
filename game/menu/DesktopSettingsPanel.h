#pragma once
// DesktopSettingsPanel: the settings panel's rows beyond the phone's switches — the sound and
// music levels, full screen, the 3D quality and the language. Its buttons call it; it asks
// DesktopSettings to change the setting and shows the result. Its marks and texts are brought up
// to date each time the panel shows (F11 may have changed full screen in between) and after
// each press.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class DesktopSettingsPanel : public eng::Component {
public:
    eng::Ref<eng::Image> FullscreenOn;  // lit in full screen
    eng::Ref<eng::Text> SoundLevelText, MusicLevelText, RenderScaleText;
    eng::Ref<eng::Text> LanguageText;  // the language shown, in its own name

    void OnEnable() override { Desktop_Swipesprites(); }

    void OnFullscreenBtn_menu();
    // The 3D view's render scale, one rung of DesktopSettings' ladder a press.
    void RenderScaleUp_menu();
    void RenderScaleDown_menu();
    // The sound and music levels, in steps of DesktopSettings::kLevelStep.
    void SoundLevelUp_menu();
    void SoundLevelDown_menu();
    void MusicLevelUp_menu();
    void MusicLevelDown_menu();
    // The next or the previous of the game's languages, shown at once and kept.
    void LanguageUp_menu();
    void LanguageDown_menu();
    void Desktop_Swipesprites();

    static void Describe(eng::ClassInfo<DesktopSettingsPanel>& c);
};

}  // namespace game
