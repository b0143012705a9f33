/*
 * Runs the key list and the wait for a new driving key. RebindKey starts the wait by setting
 * rebinding_, TakeRebindKey looks for a pressed key on later frames and hands it to
 * KeyBindings::Rebind, and Keys_Swipesprites redraws the rows from the result. Closing, resetting
 * or hiding the panel ends the wait. CapturingKey tells the menu navigation, through the shared
 * waiting_ reference, to leave the keyboard alone meanwhile.
 */
#include "game/menu/KeyBindingsPanel.h"

#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/ui/Text.h"
#include "game/state/ShowToast.h"
#include "game/menu/KeyBindings.h"
#include "game/audio/sound.h"

namespace game {

void KeyBindingsPanel::OpenKeys() {
    sound::PlayNext();
    if (KeysPanel) KeysPanel->SetActive(true);
    Keys_Swipesprites();
}

void KeyBindingsPanel::CloseKeys() {
    sound::PlayNext();
    rebinding_ = -1;
    if (KeysPanel) KeysPanel->SetActive(false);
}

void KeyBindingsPanel::OnDisable() { rebinding_ = -1; }

void KeyBindingsPanel::RebindKey(const std::string& action) {
    sound::PlayNext();
    // An unknown name gives -1, which means no wait, so nothing is captured.
    rebinding_ = KeyBindings::ActionOf(action);
    // A row pressed with Enter still reads Enter as down during this frame; the frame number keeps
    // it from being taken as the new key.
    rebindFrame_ = eng::Time::FrameCount();
    waiting_ = this;
    Keys_Swipesprites();
}

void KeyBindingsPanel::ResetKeys() {
    sound::PlayNext();
    rebinding_ = -1;
    KeyBindings::ResetToDefaults();
    Keys_Swipesprites();
}

bool KeyBindingsPanel::CapturingKey() {
    const KeyBindingsPanel* p = waiting_.Get();
    // The second test covers the rest of the frame in which the key was taken. rebinding_ is
    // already -1 by then, and a navigator updating later in that frame would otherwise act on the
    // same key.
    return p && (p->rebinding_ >= 0 || p->takenFrame_ == eng::Time::FrameCount());
}

void KeyBindingsPanel::TakeRebindKey() {
    if (rebinding_ < 0 || eng::Time::FrameCount() == rebindFrame_) return;
    // Keys are tried in the order of their numbers, so of two pressed in the same frame the lower
    // one is taken.
    for (int k = int(eng::Key::Unknown) + 1; k < int(eng::Key::Count); ++k) {
        if (!eng::Input::GetKeyDown(eng::Key(k))) continue;
        const int action = rebinding_;
        // The wait ends before the key is judged, so a refused key also ends it, and the redraw
        // below shows the row's keys and not the prompt.
        rebinding_ = -1;
        takenFrame_ = eng::Time::FrameCount();
        if (eng::Key(k) != eng::Key::Escape) {  // Escape cancels the wait
            const std::string refused = KeyBindings::Rebind(action, eng::Key(k));
            if (!refused.empty()) ShowToast::showToastMessage(refused);
        }
        Keys_Swipesprites();
        return;
    }
}

void KeyBindingsPanel::Keys_Swipesprites() {
    // Both limits are checked, so a panel with fewer texts than inputs fills the ones it has.
    for (int i = 0; i < KeyBindings::kActions && i < int(KeyTexts.size()); ++i)
        if (KeyTexts[size_t(i)])
            if (i == rebinding_) KeyTexts[size_t(i)]->SetTextId(eng::TrMark("press a key..."));
            else KeyTexts[size_t(i)]->SetText(KeyBindings::Describe(i));  // key names stay as the keyboard has them
    if (KeysHint)
        KeysHint->SetTextId(rebinding_ >= 0 ? eng::TrMark("Press the new key, or Escape to keep the old one.")
                                            : eng::TrMark("Pick an input, then press its new key."));
}

void KeyBindingsPanel::Describe(eng::ClassInfo<KeyBindingsPanel>& c) {
    c.Method("OpenKeys", &KeyBindingsPanel::OpenKeys)
        .Method("CloseKeys", &KeyBindingsPanel::CloseKeys)
        .Method("RebindKey", &KeyBindingsPanel::RebindKey)
        .Method("ResetKeys", &KeyBindingsPanel::ResetKeys)
        .Method("Keys_Swipesprites", &KeyBindingsPanel::Keys_Swipesprites);
}

}  // namespace game
