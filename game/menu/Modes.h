#pragma once
// One game mode's record in the menu: its button (child 0 is the mode's lock icon), the object
// shown in the level selection while the mode is the current one (its level list), and its
// level buttons (scene data; the logic uses the menu's one list of every level button).
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace eng {
class Button;
}

namespace game {

struct Modes {
    std::string Name;
    eng::Ref<eng::GameObject> Mode_Bnt;
    eng::Ref<eng::GameObject> Mode_Obj;
    std::vector<eng::Ref<eng::Button>> levels;
};

}  // namespace game
