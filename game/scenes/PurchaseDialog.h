#pragma once
// The menu garage's purchase question and a bought car's moment, built over the car-selection
// panel and wired to the menu.
namespace eng {
class Transform;
}

namespace game {

class menu_manager;

void BuildPurchaseDialog(eng::Transform& canvas, menu_manager& mm);

}  // namespace game
