#pragma once
// MenuNavigator: the menus without a mouse. Escape (or the pad's B) presses the on-screen back
// button of the panel in front; the arrow keys, the d-pad or the left stick move a focus frame
// through the buttons a pointer could reach now; Enter, Space or the pad's A press the focused
// button. A focused button inside a scroll list scrolls the list to bring it into view.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Button;
class RectTransform;
}

namespace game {

class MenuNavigator : public eng::Component {
public:
    // Buttons that act as a panel's back button, by object name.
    std::vector<std::string> backButtonNames{"BackBtn", "OnBackBtn"};
    eng::Ref<eng::RectTransform> focusFrame;  // drawn around the focused button

    void OnUpdate() override;
    void OnLateUpdate() override;

    // The buttons the focus can move to now: shown, interactable, and not under another panel.
    std::vector<eng::Button*> Candidates() const;
    eng::Button* Focused() const { return focused_.Get(); }
    // What the focus frame surrounds: the focused button, or the card it sits on (a locked
    // level's card, whose FREE badge is the one thing to press on it). The arrows move between
    // these, so Right from one level card goes to the next card, not into a badge.
    eng::GameObject* FocusedCard() const;
    static eng::GameObject* CardOf(eng::Button& b);
    // Moves the focus one step in a screen direction (x right, y up); true when it moved.
    bool Move(const eng::Vec2& direction);
    // Presses the back button of the panel in front; false when there is none.
    bool PressBack();

private:
    void Focus(eng::Button* b);
    bool IsBack(const eng::Button& b) const;
    // Where the focus starts on a panel: its main button.
    eng::Button* Primary(const std::vector<eng::Button*>& all) const;
    bool PadEdge(int button);
    eng::Ref<eng::Button> focused_;
    bool padHeld_[16] = {};
    float stickRepeat_ = 0;
};

}  // namespace game
