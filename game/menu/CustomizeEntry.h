#pragma once
// CustomizeEntry: the menu garage's way into the customizing garage ("garage" scene) and back.
// CUSTOMIZE takes the car shown into that scene, unless the garage's palette file is broken (then
// the player stays, told so once); coming back, the menu garage opens again on the car the
// customizing garage showed, instead of the menu's usual first panel.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class menu_manager;

class CustomizeEntry : public eng::Component {
public:
    eng::Ref<menu_manager> menu;

    void Customize_Btn();

    // The customizing garage was left for the menu garage: the menu's start opens it (Back).
    static bool Returning();
    static void ReturnFromCustomizeGarage(menu_manager& mm);

    static void Describe(eng::ClassInfo<CustomizeEntry>& c);
};

}  // namespace game
