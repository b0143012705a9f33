/*
 * Moves a focus through the menu's buttons by keyboard or pad and presses them. OnUpdate turns the
 * input into one back, move or press; Move asks Candidates which buttons a pointer could reach
 * now, picks the best one in that direction and gives it to Focus, which also scrolls a list to
 * it. OnLateUpdate then places the frame around the focused card. The candidates are worked out
 * afresh for each move, so the navigator needs no notice when panels open or close; focused_ may
 * therefore hold a button that is no longer reachable, and Move starts over when it does.
 */
#include "game/menu/MenuNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/Time.h"
#include "engine/systems/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/EventSystem.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/ScrollRect.h"
#include "game/menu/KeyBindingsPanel.h"

namespace game {

namespace {

constexpr float kStickThreshold = 0.6f;  // stick deflection that counts as a direction
constexpr float kStickRepeat = 0.28f;    // seconds between steps while the stick is held

eng::Rect ScreenRectOf(const eng::GameObject& o) {
    // An object without a RectTransform gives an empty rectangle, so callers need no null check.
    auto* rt = o.GetComponent<eng::RectTransform>();
    return rt ? rt->ScreenRect() : eng::Rect{};
}
eng::Rect ScreenRectOf(const eng::Component& c) { return ScreenRectOf(c.gameObject()); }

// The nearest scroll list above the object, or null; a list on the object itself does not count.
eng::ScrollRect* ScrollParent(const eng::GameObject& obj) {
    for (const eng::Transform* t = obj.transform().Parent(); t; t = t->Parent())
        if (auto* s = t->gameObject().GetComponent<eng::ScrollRect>()) return s;
    return nullptr;
}

bool IsUnder(const eng::Component* handler, const eng::GameObject& root) {
    if (!handler) return false;
    // The walk starts at the handler's own object, so a hit on the root itself counts as under it.
    for (const eng::Transform* t = &handler->gameObject().transform(); t; t = t->Parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

}  // namespace

std::vector<eng::Button*> MenuNavigator::Candidates() const {
    std::vector<eng::Button*> out;
    eng::Scene& scene = eng::SceneManager::GetActiveScene();
    auto& events = eng::EventSystem::Get();
    for (eng::GameObject* root : scene.RootObjects()) {
        if (!root->ActiveInHierarchy()) continue;
        for (eng::Button* b : root->GetComponentsInChildren<eng::Button>()) {
            if (!b->IsInteractable()) continue;
            const eng::Vec2 centre = ScreenRectOf(*b).Center();
            // The pointer test at the button's centre is what keeps the focus on the panel in
            // front: a button covered there by something else that takes the pointer is not its
            // own handler.
            if (events.HandlerAt(centre) == b) {
                out.push_back(b);
                continue;
            }
            // Buttons scrolled out of a list's view still count while the list itself is reachable.
            if (eng::ScrollRect* list = ScrollParent(b->gameObject()))
                if (IsUnder(events.HandlerAt(ScreenRectOf(*list).Center()), list->gameObject())) out.push_back(b);
        }
    }
    return out;
}

eng::GameObject* MenuNavigator::CardOf(eng::Button& b) {
    // Stops at the nearest button above, so a badge on a card gives the card, and a button with no
    // button above it is its own card.
    for (eng::Transform* t = b.transform().Parent(); t; t = t->Parent())
        if (t->gameObject().GetComponent<eng::Button>()) return &t->gameObject();
    return &b.gameObject();
}

eng::GameObject* MenuNavigator::FocusedCard() const {
    eng::Button* b = focused_.Get();
    return b ? CardOf(*b) : nullptr;
}

bool MenuNavigator::IsBack(const eng::Button& b) const {
    return std::find(backButtonNames.begin(), backButtonNames.end(), b.gameObject().Name()) != backButtonNames.end();
}

// The list must not be empty, as the last line falls back on its first entry. That fallback is
// reached when the panel has nothing but back buttons.
eng::Button* MenuNavigator::Primary(const std::vector<eng::Button*>& all) const {
    // The largest button that is not a back button (the first of equals): PLAY on the main
    // menu, the first level card of a list, ACCEPT on the notice.
    eng::Button* best = nullptr;
    float bestArea = -1;
    for (eng::Button* b : all) {
        if (IsBack(*b)) continue;
        const eng::Rect r = ScreenRectOf(*b);
        // The half unit of slack keeps the first of several equal cards in place when rounding
        // makes a later one a trace larger. Starting from -1 lets even a button of zero area be
        // chosen.
        if (r.w * r.h > bestArea + 0.5f) {
            bestArea = r.w * r.h;
            best = b;
        }
    }
    return best ? best : all.front();
}

void MenuNavigator::Focus(eng::Button* b) {
    focused_ = b;
    if (!b) return;
    eng::ScrollRect* list = ScrollParent(b->gameObject());
    if (!list || !list->content) return;
    // Centre the button in the list's view.
    const eng::Rect view = ScreenRectOf(*list), content = list->content->ScreenRect(), r = ScreenRectOf(*b);
    // Content that fits the view has nothing to scroll, and the test also keeps the division below
    // away from zero.
    if (list->horizontal && content.w > view.w) {
        // The distance from the content's left edge to the left edge of the wanted view. With
        // content 2000 wide, a view of 800 and the button's centre at 900, it is 900 - 400 = 500,
        // and 500 / 1200 gives about 0.42. A centre at 100 gives -300, which is clamped to 0, the
        // left end.
        const float left = (r.Center().x - content.x) - view.w / 2;
        list->SetHorizontalNormalizedPosition(std::clamp(left / (content.w - view.w), 0.0f, 1.0f));
    }
    if (list->vertical && content.h > view.h) {
        // The same sum upwards from the content's bottom edge, where position 0 is the bottom of
        // the list and 1 the top.
        const float below = (r.Center().y - content.y) - view.h / 2;
        list->SetVerticalNormalizedPosition(std::clamp(below / (content.h - view.h), 0.0f, 1.0f));
    }
}

bool MenuNavigator::Move(const eng::Vec2& direction) {
    const std::vector<eng::Button*> all = Candidates();
    if (all.empty()) return false;
    eng::Button* current = focused_.Get();
    // With no focus, or one whose button can no longer be reached, the step only places the focus
    // on the main button; the direction is not used.
    if (!current || std::find(all.begin(), all.end(), current) == all.end()) {
        Focus(Primary(all));
        return true;
    }
    eng::GameObject* card = CardOf(*current);
    const eng::Vec2 from = ScreenRectOf(*card).Center();
    // The direction must not be zero, as it cannot be normalized; OnUpdate calls with a non-zero
    // one.
    const eng::Vec2 dir = glm::normalize(direction);
    eng::Button* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (eng::Button* b : all) {
        // A card and the buttons on it share one place on screen, so they are skipped together and
        // the step leaves the card.
        if (b == current || CardOf(*b) == card) continue;
        const eng::Vec2 d = ScreenRectOf(*CardOf(*b)).Center() - from;
        const float along = glm::dot(d, dir);
        // Drops cards behind the current one or level with it, such as the one directly above when
        // moving right.
        if (along <= 1) continue;
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // A card 300 straight ahead costs 300, while one 200 ahead and 100 to the side costs 200 +
        // 250 = 450, so the straight one wins although it is farther away.
        const float cost = along + 2.5f * across;  // prefer buttons straight ahead
        if (cost < bestCost) {
            bestCost = cost;
            best = b;
        }
    }
    // There is no wrapping round: at the edge the focus stays where it is.
    if (!best) return false;
    Focus(best);
    return true;
}

bool MenuNavigator::PressBack() {
    // Going through the candidates means a back button covered by a panel in front is not pressed.
    for (eng::Button* b : Candidates())
        if (IsBack(*b)) return b->Click();
    return false;
}

// True only on the call that first finds the button held. Each call overwrites the remembered
// state, so a button should be asked about once a frame, and its number must be below the 16 that
// padHeld_ has room for.
bool MenuNavigator::PadEdge(int button) {
    const bool held = eng::Input::GamepadButtonHeld(eng::GamepadButton(button));
    const bool edge = held && !padHeld_[button];
    padHeld_[button] = held;
    return edge;
}

void MenuNavigator::OnUpdate() {
    if (KeyBindingsPanel::CapturingKey()) return;  // the next key is the player's new driving key
    using eng::GamepadButton;
    using eng::Input;
    using eng::Key;
    // The single | is deliberate here and below: it evaluates both sides, so PadEdge records the
    // pad's state even when the key is down. With || it would be skipped, and a button still held
    // could count as a new press a frame later.
    const bool back = Input::GetKeyDown(Key::Escape) | PadEdge(int(GamepadButton::B));
    const bool press = Input::GetKeyDown(Key::Return) | Input::GetKeyDown(Key::Space) | PadEdge(int(GamepadButton::A));
    eng::Vec2 dir{0};
    // A later line overrides an earlier one, so Left and Down in the same frame move down.
    if (Input::GetKeyDown(Key::Left) | PadEdge(int(GamepadButton::DpadLeft))) dir = {-1, 0};
    if (Input::GetKeyDown(Key::Right) | PadEdge(int(GamepadButton::DpadRight))) dir = {1, 0};
    if (Input::GetKeyDown(Key::Up) | PadEdge(int(GamepadButton::DpadUp))) dir = {0, 1};
    if (Input::GetKeyDown(Key::Down) | PadEdge(int(GamepadButton::DpadDown))) dir = {0, -1};
    // The left stick steps, then repeats while held.
    const eng::Vec2 stick{Input::GamepadAxisValue(eng::GamepadAxis::LeftX), -Input::GamepadAxisValue(eng::GamepadAxis::LeftY)};
    if (glm::length(stick) > kStickThreshold) {
        // The timer is 0 after the stick has been at rest, so the first push steps at once and the
        // next steps follow every kStickRepeat seconds. Unscaled time keeps that pace when the
        // game's time is slowed or stopped.
        stickRepeat_ -= eng::Time::UnscaledDeltaTime();
        if (stickRepeat_ <= 0 && dir == eng::Vec2(0)) {
            // The larger axis decides and a tie goes to the vertical one, so a step is never
            // diagonal.
            dir = std::fabs(stick.x) > std::fabs(stick.y) ? eng::Vec2(eng::math::Sign(stick.x), 0)
                                                          : eng::Vec2(0, eng::math::Sign(stick.y));
            stickRepeat_ = kStickRepeat;
        }
    } else {
        stickRepeat_ = 0;
    }

    // Back comes first and ends the frame's work, so a move or press in the same frame does not
    // act on the panel that was just left.
    if (back) {
        PressBack();
        return;
    }
    // The move comes before the press, so when both arrive in one frame the newly focused button
    // is the one clicked.
    if (dir != eng::Vec2(0)) Move(dir);
    if (press) {
        eng::Button* b = focused_.Get();
        if (b && b->IsInteractable()) b->Click();
        else Move({1, 0});  // nothing focused yet: the first press shows where the focus is
    }
}

// Done after the updates, so the frame follows a focus or scroll change made in this same frame.
// It is hidden when the focused button is gone or cannot be pressed.
void MenuNavigator::OnLateUpdate() {
    if (!focusFrame) return;
    eng::Button* b = focused_.Get();
    const bool show = b && b->IsInteractable();
    focusFrame->gameObject().SetActive(show);
    if (!show) return;
    auto* rt = CardOf(*b)->GetComponent<eng::RectTransform>();
    if (!rt) return;
    const eng::Rect r = rt->CanvasRect();
    constexpr float kMargin = 8;  // canvas units around the button
    // With anchors and pivot at the lower left corner, the position is that corner and the size is
    // the full size. A card at (100, 50) of 200 by 60 gets a frame at (92, 42) of 216 by 76.
    focusFrame->anchorMin = focusFrame->anchorMax = focusFrame->pivot = {0, 0};
    focusFrame->anchoredPosition = r.Min() - eng::Vec2(kMargin);
    focusFrame->sizeDelta = r.Size() + eng::Vec2(2 * kMargin);
}

}  // namespace game
