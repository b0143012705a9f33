/*
 * Button handlers for the settings rows a desktop player has. A press plays the click, changes one
 * setting through DesktopSettings or GameLanguage, then calls Desktop_Swipesprites, which reads
 * the settings again and redraws the whole set of rows. The panel keeps no copy of any value, so
 * what it shows is what the settings report after the change, including any clamping. Describe
 * publishes the handlers by name.
 */
#include "game/menu/DesktopSettingsPanel.h"

#include <string>

#include "engine/systems/platform/Translator.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/Text.h"
#include "game/menu/DesktopSettings.h"
#include "game/audio/sound.h"
#include "game/state/GameLanguage.h"
#include "game/state/SaveKeys.h"

namespace game {

namespace {
// The marks and texts are optional: a reference that is not set is skipped, so a panel without one
// of the rows still works.
void SetMark(const eng::Ref<eng::Image>& mark, bool on) {
    if (mark) mark->SetEnabled(on);
}
void ShowLevel(const eng::Ref<eng::Text>& text, const std::string& key) {
    // Reading the level can also write it: DesktopSettings::Level replaces a stored value outside
    // 0-100 with the default, so the text and the store agree afterwards.
    if (text) text->SetText(std::to_string(DesktopSettings::Level(key)) + "%");
}
}  // namespace

void DesktopSettingsPanel::OnFullscreenBtn_menu() {
    sound::PlayNext();
    DesktopSettings::ToggleFullScreen();
    Desktop_Swipesprites();
}

void DesktopSettingsPanel::RenderScaleUp_menu() {
    sound::PlayNext();
    // Automatic is the top rung, so a press at 100% shows AUTO and a further press stays there.
    DesktopSettings::StepRenderScale(+1);
    Desktop_Swipesprites();
}

void DesktopSettingsPanel::RenderScaleDown_menu() {
    sound::PlayNext();
    // From AUTO one press gives 100%, then 90%, down to 50%, where it stops.
    DesktopSettings::StepRenderScale(-1);
    Desktop_Swipesprites();
}

// The sound level changes before its click plays, so the click is heard at the new level.
void DesktopSettingsPanel::SoundLevelUp_menu() {
    // StepLevel clamps the result, so a stored 95 goes to 100 and not to 105.
    DesktopSettings::StepLevel(SaveKeys::DesktopSoundLevel, DesktopSettings::kLevelStep);
    sound::PlayNext();
    Desktop_Swipesprites();
}

void DesktopSettingsPanel::SoundLevelDown_menu() {
    DesktopSettings::StepLevel(SaveKeys::DesktopSoundLevel, -DesktopSettings::kLevelStep);
    sound::PlayNext();
    Desktop_Swipesprites();
}

void DesktopSettingsPanel::MusicLevelUp_menu() {
    sound::PlayNext();
    DesktopSettings::StepLevel(SaveKeys::DesktopMusicLevel, DesktopSettings::kLevelStep);
    Desktop_Swipesprites();
}

void DesktopSettingsPanel::MusicLevelDown_menu() {
    sound::PlayNext();
    DesktopSettings::StepLevel(SaveKeys::DesktopMusicLevel, -DesktopSettings::kLevelStep);
    Desktop_Swipesprites();
}

void DesktopSettingsPanel::LanguageUp_menu() {
    sound::PlayNext();
    GameLanguage::Step(+1);
    Desktop_Swipesprites();
}

void DesktopSettingsPanel::LanguageDown_menu() {
    sound::PlayNext();
    GameLanguage::Step(-1);
    Desktop_Swipesprites();
}

void DesktopSettingsPanel::Desktop_Swipesprites() {
    // The language's name is set as plain text, not as a text id, because it is shown in its own
    // language whatever language is current.
    if (LanguageText) LanguageText->SetText(GameLanguage::CurrentName());
    SetMark(FullscreenOn, DesktopSettings::FullScreen());
    ShowLevel(SoundLevelText, SaveKeys::DesktopSoundLevel);
    ShowLevel(MusicLevelText, SaveKeys::DesktopMusicLevel);
    if (RenderScaleText) {
        const int scale = DesktopSettings::RenderScale();
        // 0 stands for automatic and is shown as a translatable word; a percentage needs no
        // translation.
        if (scale == 0) RenderScaleText->SetTextId(eng::TrMark("AUTO"));
        else RenderScaleText->SetText(std::to_string(scale) + "%");
    }
}

void DesktopSettingsPanel::Describe(eng::ClassInfo<DesktopSettingsPanel>& c) {
    // The strings are separate from the C++ names: a handler that is renamed or added has to be
    // kept in step here to be found by its name.
    c.Method("OnFullscreenBtn_menu", &DesktopSettingsPanel::OnFullscreenBtn_menu)
        .Method("RenderScaleUp_menu", &DesktopSettingsPanel::RenderScaleUp_menu)
        .Method("RenderScaleDown_menu", &DesktopSettingsPanel::RenderScaleDown_menu)
        .Method("SoundLevelUp_menu", &DesktopSettingsPanel::SoundLevelUp_menu)
        .Method("SoundLevelDown_menu", &DesktopSettingsPanel::SoundLevelDown_menu)
        .Method("MusicLevelUp_menu", &DesktopSettingsPanel::MusicLevelUp_menu)
        .Method("MusicLevelDown_menu", &DesktopSettingsPanel::MusicLevelDown_menu)
        .Method("LanguageUp_menu", &DesktopSettingsPanel::LanguageUp_menu)
        .Method("LanguageDown_menu", &DesktopSettingsPanel::LanguageDown_menu)
        .Method("Desktop_Swipesprites", &DesktopSettingsPanel::Desktop_Swipesprites);
}

}  // namespace game
