#pragma once
// The computer cars' start poses of one race: pose i is where the i-th spawned car starts.
#include <vector>

#include "engine/scene/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

struct AICarPoses {
    int LevelNum = 0;  // a label for the scene's author; nothing reads it
    std::vector<eng::Ref<eng::GameObject>> currentCarPos;
};

}  // namespace game
