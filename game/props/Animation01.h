#pragma once
// A level-start pose: when it first runs, the player's car takes `Parent`'s world position and
// rotation (it is not attached). `SetParentNull`, an event of the prop's animation, detaches the
// car from any parent.
#include "engine/scene/Component.h"

namespace game {

class Animation01 : public eng::Component {
public:
    eng::Ref<eng::GameObject> Parent;

    void OnStart() override;
    void SetParentNull();

    static void Describe(eng::ClassInfo<Animation01>& c);
};

}  // namespace game
