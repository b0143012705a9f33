#pragma once
// The menus' look, shared by the splash, loading and "MainMenu" builders: colours, full-screen
// panels, outlined titles, buttons bound to a menu operation, coin displays.
#include <string>

#include "engine/base/Math.h"
#include "engine/systems/ui/UiFactory.h"

namespace game {

class menu_manager;

namespace menuui {

inline const eng::Color kDim{0.02f, 0.04f, 0.1f, 0.55f};
inline const eng::Color kCard{0.07f, 0.1f, 0.2f, 0.94f};
inline const eng::Color kCardLight{0.13f, 0.18f, 0.32f, 0.96f};
inline const eng::Color kOrange{0.98f, 0.62f, 0.12f, 1};
inline const eng::Color kGreen{0.2f, 0.78f, 0.35f, 1};
inline const eng::Color kBlue{0.16f, 0.5f, 0.95f, 1};
inline const eng::Color kRed{0.9f, 0.25f, 0.25f, 1};
inline const eng::Color kGold{1, 0.82f, 0.15f, 1};
inline const eng::Color kGrey{0.35f, 0.37f, 0.45f, 1};
inline const eng::Color kNight{0.03f, 0.05f, 0.13f, 1};

// A panel over the whole canvas, hidden, with a dimmer behind its content when `dim`.
eng::GameObject* FullPanel(eng::Transform& parent, const std::string& name, bool dim = true);
// A centred card (a rounded panel with a shadow, named "Card") on a panel.
eng::Transform& Card(eng::GameObject* panel, const eng::Vec2& size, const eng::Color& color = kCard);
// An outlined text.
eng::Text* Title(eng::Transform& parent, const std::string& name, const std::string& text, const eng::Vec2& pos,
                 float size = 54, const eng::Color& color = eng::Color::White(), const eng::Vec2& box = {900, 80});
// A menu-styled button (shadowed, outlined bold label) named after the operation it calls on
// `target`: any component with that operation described (the menu, a panel's own component, a
// dialog). A binding to an operation `target` does not describe is reported when it is made.
eng::GameObject* MenuButton(eng::Transform& parent, eng::Component& target, const std::string& method,
                            const std::string& label, const eng::Vec2& anchor, const eng::Vec2& pos,
                            const eng::Vec2& size, const eng::Color& color, const std::string& icon = "");
// The same for an operation taking an int, named after the operation, "_" and the argument.
eng::GameObject* MenuButton(eng::Transform& parent, eng::Component& target, const std::string& method, int arg,
                            const std::string& label, const eng::Vec2& anchor, const eng::Vec2& pos,
                            const eng::Vec2& size, const eng::Color& color, const std::string& icon = "");
// The round back button of a panel, at its top-left corner, bound to `target`'s `method`.
eng::GameObject* BackButton(eng::Transform& parent, eng::Component& target, const std::string& method = "BackBtn");
// A coin display (coin icon and a text the menu keeps up to date) at a corner of `parent`.
eng::Text* CoinDisplay(eng::Transform& parent, menu_manager& mm, const eng::Vec2& anchor, const eng::Vec2& pos);
// The game's name as a title treatment: a banner, the name in gold, a strap line.
eng::GameObject* TitleTreatment(eng::Transform& parent, const eng::Vec2& anchor, const eng::Vec2& pos, float scale);

}  // namespace menuui

}  // namespace game
