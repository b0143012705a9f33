#pragma once
// A second level-start pose, the same as Animation01 (levels use either).
#include "game/props/Animation01.h"

namespace game {

class Animation02 : public Animation01 {
public:
    static void Describe(eng::ClassInfo<Animation02>& c) { c.Base<Animation01>(); }
};

}  // namespace game
