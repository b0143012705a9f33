/*
 * Builds the shared pieces that the menu screens are put together from and gives them one look. A
 * screen normally starts from a hidden full-canvas panel, puts a card on it, then adds titles and
 * buttons to the card. Buttons are tied to their target by the operation's name, which also names
 * the object, so one string decides both. The pieces keep no state of their own; the coin display
 * is the one that writes to the menu, by registering its text there.
 */
#include "game/scenes/MenuWidgets.h"

#include "engine/base/ReferenceCanvas.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"
#include "game/menu/menu_manager.h"

namespace game {

namespace menuui {

using eng::Color;
using eng::UiFactory;
using eng::Vec2;

eng::GameObject* FullPanel(eng::Transform& parent, const std::string& name, bool dim) {
    eng::GameObject* p = UiFactory::Widget(parent, name, {0.5f, 0.5f}, {0, 0}, eng::ReferenceCanvas::Size());
    // The reference size is just a start; stretching makes the panel follow its parent when the
    // canvas has another shape.
    p->GetComponent<eng::RectTransform>()->Stretch();
    // The dimmer is added before anything the caller puts on the panel, so it stays behind that
    // content.
    if (dim) UiFactory::Backdrop(p->transform(), "Dim", kDim);
    p->SetActive(false);
    return p;
}

eng::Transform& Card(eng::GameObject* panel, const Vec2& size, const Color& color) {
    eng::GameObject* card = UiFactory::Panel(panel->transform(), "Card", {0.5f, 0.5f}, {0, 0}, size, color);
    card->GetComponent<eng::Image>()->shadow = true;
    return card->transform();
}

eng::Text* Title(eng::Transform& parent, const std::string& name, const std::string& text, const Vec2& pos, float size,
                 const Color& color, const Vec2& box) {
    auto* t = UiFactory::Label(parent, name, text, size, {0.5f, 0.5f}, pos, box, color)->GetComponent<eng::Text>();
    t->outline = true;
    // The thicker outline starts above 50, not at it: size 52 gets 3.5, size 50 gets 2.5.
    t->outlineWidth = size > 50 ? 3.5f : 2.5f;
    t->fontStyle = eng::FontStyle::Bold;
    return t;
}

// `method` is both the object's name and the operation looked up on `target`, so renaming an
// operation means changing the string at its buttons too.
eng::GameObject* MenuButton(eng::Transform& parent, eng::Component& target, const std::string& method,
                            const std::string& label, const Vec2& anchor, const Vec2& pos, const Vec2& size,
                            const Color& color, const std::string& icon) {
    eng::GameObject* b = UiFactory::Button(parent, method, label, anchor, pos, size, color, icon);
    b->GetComponent<eng::Button>()->Bind(&target, method);
    if (auto* img = b->GetComponent<eng::Image>()) img->shadow = true;
    // The label and its text are checked before styling, so a button without one, such as an icon
    // button, passes through unchanged.
    if (eng::Transform* t = b->transform().Find("Text"))
        if (auto* text = t->gameObject().GetComponent<eng::Text>()) {
            text->outline = true;
            text->fontStyle = eng::FontStyle::Bold;
        }
    return b;
}

eng::GameObject* MenuButton(eng::Transform& parent, eng::Component& target, const std::string& method, int arg,
                            const std::string& label, const Vec2& anchor, const Vec2& pos, const Vec2& size,
                            const Color& color, const std::string& icon) {
    eng::GameObject* b = MenuButton(parent, target, method, label, anchor, pos, size, color, icon);
    b->SetName(method + "_" + std::to_string(arg));
    auto* button = b->GetComponent<eng::Button>();
    // The call above has already bound the operation without an argument. That binding must go
    // first, or one click would call the operation twice, once without the int.
    button->ClearBindings();
    button->Bind(&target, method, eng::MethodArg::Int(arg));
    return b;
}

eng::GameObject* BackButton(eng::Transform& parent, eng::Component& target, const std::string& method) {
    return MenuButton(parent, target, method, "", {0, 1}, {28, -24}, {92, 92}, kBlue, "back");
}

eng::Text* CoinDisplay(eng::Transform& parent, menu_manager& mm, const Vec2& anchor, const Vec2& pos) {
    eng::GameObject* plate = UiFactory::Panel(parent, "CoinPlate", anchor, pos, {250, 70}, Color{0, 0, 0, 0.55f});
    eng::GameObject* icon = UiFactory::Widget(plate->transform(), "CoinIcon", {0, 0.5f}, {10, 0}, {56, 56});
    icon->AddComponent<eng::Image>(kGold, "coin");
    auto* text = UiFactory::Label(plate->transform(), "totalCash", "0", 36, {1, 0.5f}, {-16, 0}, {170, 60}, kGold,
                                  eng::TextAnchor::MiddleRight)->GetComponent<eng::Text>();
    text->outline = true;
    text->fontStyle = eng::FontStyle::Bold;
    // Every display adds its text to the menu's list, so several screens can each show the
    // balance. The "0" stands until the menu writes to it.
    mm.totalCash.emplace_back(text);
    return text;
}

eng::GameObject* TitleTreatment(eng::Transform& parent, const Vec2& anchor, const Vec2& pos, float scale) {
    eng::GameObject* root = UiFactory::Widget(parent, "TitleTreatment", anchor, pos, {820, 230});
    // Scaling the root lets the children keep fixed coordinates: at 0.5 the 820 by 230 block shows
    // as 410 by 115.
    root->transform().SetLocalScale(eng::Vec3(scale, scale, 1));
    eng::Transform& r = root->transform();
    // A slanted banner behind the name, with a thinner stripe under it.
    eng::GameObject* banner = UiFactory::Panel(r, "TitleBanner", {0.5f, 0.5f}, {0, 18}, {780, 130}, Color{0.08f, 0.2f, 0.55f, 0.92f});
    banner->GetComponent<eng::Image>()->shadow = true;
    UiFactory::Panel(r, "TitleStripe", {0.5f, 0.5f}, {0, -58}, {560, 12}, kOrange, "");
    // A soft copy of the name, 5 right of it and 5 below, made first so that the gold text covers
    // it. Move both together.
    Title(r, "TitleShadow", "QUILLHAVEN", {5, 13}, 104, Color{0, 0, 0, 0.45f}, {800, 130});
    eng::Text* name = Title(r, "TitleText", "QUILLHAVEN", {0, 18}, 104, kGold, {800, 130});
    name->outlineColor = Color{0.35f, 0.12f, 0.0f, 1};
    // Replaces the 3.5 that Title picks for this size.
    name->outlineWidth = 5;
    Title(r, "TitleStrap", "STUNT DRIVING HIGH ABOVE THE SEA", {0, -92}, 28, Color::White(), {800, 44});
    eng::GameObject* car = UiFactory::Widget(r, "TitleCar", {0.5f, 0.5f}, {330, 78}, {96, 64});
    car->AddComponent<eng::Image>(kOrange, "car");
    return root;
}

}  // namespace menuui

}  // namespace game
