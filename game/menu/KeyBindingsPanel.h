#pragma once
// KeyBindingsPanel: on the settings panel, it runs the driving keys' panel that opens over the
// settings (KeysPanel). It lists what each driving input answers to; a row's button
// (RebindKey("Gas")) makes it wait for the next key pressed, which KeyBindings then takes or
// refuses (with a toast saying why); Escape ends the wait and keeps the old key. While it waits, the menu's own key handling stands aside (CapturingKey).
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

class KeyBindingsPanel : public eng::Component {
public:
    eng::Ref<eng::GameObject> KeysPanel;        // shown by OpenKeys, hidden by CloseKeys
    std::vector<eng::Ref<eng::Text>> KeyTexts;  // one per driving input, in KeyBindings order
    eng::Ref<eng::Text> KeysHint;

    void OnUpdate() override { TakeRebindKey(); }
    // Hidden (the settings closed, the scene left) while it waits: the wait ends, so no key is
    // taken unseen.
    void OnDisable() override;

    void OpenKeys();
    void CloseKeys();
    void RebindKey(const std::string& action);
    void ResetKeys();
    void Keys_Swipesprites();
    // A rebind is waiting for its key, or took one this frame: the key is the player's new
    // driving key, not a menu move.
    static bool CapturingKey();

    static void Describe(eng::ClassInfo<KeyBindingsPanel>& c);

private:
    void TakeRebindKey();
    static inline eng::Ref<KeyBindingsPanel> waiting_;  // the panel whose wait is open, if any
    int rebinding_ = -1;           // the driving input waiting for its key, or -1
    long long rebindFrame_ = -1;   // the frame the wait began (its own key press is not taken)
    long long takenFrame_ = -1;    // the frame the wait last took its key
};

}  // namespace game
